// Synthesises every sound of the game.

#include "bake/sounds/SoundBank.h"

#include <iostream>

int main() {
    using namespace vantor::synth;
    // The first standard exception skips the bakes still to come, and the exit code of 1 lets a
    // calling script see the failure.
    try {
        bakeEngines();
        bakeBusSounds();
        bakeRunningGear();
        bakeTrains();
        bakeSurroundings();
        bakeAnnouncements();
        bakeVoices();
    } catch (const std::exception& error) {
        std::cerr << "bake-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
