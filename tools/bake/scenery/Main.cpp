/*
 * Runs the five scenery bakes in parallel, one per job index, so none may rely on another's
 * output.
 */
#include "bake/common/Bake.h"
#include "bake/scenery/Sheets.h"

namespace vantor::bake {
namespace {

constexpr void (*kJobs[])() = {bakePlants, bakeFacades, bakeSurfaces, bakeProps, bakeEffects};

} // namespace

} // namespace vantor::bake

int main() {
    using namespace vantor::bake;
    inParallel(int(std::size(kJobs)), [](int job) { kJobs[job](); });
}
