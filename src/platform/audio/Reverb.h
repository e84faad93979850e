#pragma once

#include "platform/audio/Audio.h"

namespace vantor {

/// The mixer's one reverb effect. It needs a current OpenAL context for its whole life.
class Reverb {
public:
    Reverb();
    ~Reverb();
    Reverb(const Reverb&) = delete;
    Reverb& operator=(const Reverb&) = delete;

    void set(ReverbPreset preset, float strength);
    /// Where the voices send their sound; 0, which is nowhere, while it is off.
    unsigned activeSlot() const { return preset_ == ReverbPreset::Off ? 0 : slot_; }

private:
    unsigned slot_ = 0;
    unsigned effect_ = 0;
    ReverbPreset preset_ = ReverbPreset::Off;
};

} // namespace vantor
