#pragma once

#include <cstdint>
#include <string>

namespace vantor::Time {

/// Game seconds of this frame or, inside a physics step, of that step.
float delta();
float smoothDelta();
float realDelta(); ///< Ignores the time scale.
float now();       ///< Game seconds since the start.
double preciseNow();
float realNow();
float sinceSceneLoad();
std::int64_t frame();

float scale();
void setScale(float scale);
float physicsStep();
void setPhysicsStep(float seconds);
bool inPhysicsStep();

int frameCap();
void setFrameCap(int framesPerSecond); ///< 0 or less lifts it.

struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    std::string stamp() const; ///< "yyyyMMdd-HHmmss", for file names.
};
/// On the virtual clock this derives from the seed.
DateTime localTime();

} // namespace vantor::Time
