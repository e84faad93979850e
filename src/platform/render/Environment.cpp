/*
 * Holds the one environment, built at the first call, which callers share and change in place.
 */
#include "platform/render/Environment.h"

namespace vantor {

void Environment::refreshAmbient() { ambientSource = skybox; }

Environment& environment() {
    static Environment current;
    return current;
}

} // namespace vantor
