/*
 * Keeps the announced place and two frame numbers, from which readiness follows without a reset in
 * each frame.
 */
#include "world/tiles/SceneryWake.h"

#include "platform/scene/Time.h"

#include <cstdint>

namespace vantor::SceneryWake {
namespace {

std::optional<Vec3> place;
std::int64_t namedInFrame = 0;
std::int64_t lastMissedInFrame = -1;

} // namespace

void expect(std::optional<Vec3> where) {
    place = where;
    namedInFrame = Time::frame();
}

const std::optional<Vec3>& expected() { return place; }

void notReady() { lastMissedInFrame = Time::frame(); }

// For a place named in frame 10, the earliest yes is in frame 11; a miss reported in frame 11 puts
// it off to 12.
bool ready() { return Time::frame() > namedInFrame && lastMissedInFrame != Time::frame(); }

} // namespace vantor::SceneryWake
