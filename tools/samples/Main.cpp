/*
 * Writes the sample mods under the folder given as the one argument, or prints the usage and
 * returns 2.
 */
#include "SampleFiles.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace vantor::samples;
    if (argc != 2) {
        std::fputs("usage: write-samples FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    writeSampleBuses(folder + "/buses/");
    writeObjBus(folder + "/mod/1/");
    writeMapTile(folder + "/maps/Teste 1/");
}
