/*
 * Hands each input from libFuzzer to the reader that the environment variable FUZZ_TARGET names.
 */
#include "Targets.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* target = std::getenv("FUZZ_TARGET");
    vantor::feedReader(target ? target : "", {reinterpret_cast<const char*>(data), size});
    return 0;
}
