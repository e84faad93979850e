#pragma once

#include <SDL2/SDL.h>

namespace vantor {

/// A wheel whose pedals rest at full scale, as real ones do.
class VirtualWheel {
public:
    enum Axis { kSteering, kClutch, kThrottle, kBrake, kAxisCount };

    VirtualWheel() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        device_ = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_WHEEL, kAxisCount, 20, 0));
        for (const Axis pedal : {kClutch, kThrottle, kBrake}) set(pedal, 1);
    }
    void set(Axis axis, float value) {
        SDL_JoystickSetVirtualAxis(device_, axis, Sint16(value * SDL_JOYSTICK_AXIS_MAX));
    }

private:
    SDL_Joystick* device_;
};

} // namespace vantor
