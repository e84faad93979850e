/*
 * Keeps one EAX reverb effect and the auxiliary slot that plays it. A new preset fills the effect
 * from a table and then attaches it to the slot, while a new strength touches the slot's gain
 * alone. The stored preset decides whether anything needs reloading, and whether activeSlot gives
 * the slot or 0.
 */
#include "platform/audio/Reverb.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

namespace vantor {
namespace {

/// In the order of ReverbPreset, from Generic on.
constexpr EFXEAXREVERBPROPERTIES kPresets[] = {
    EFX_REVERB_PRESET_GENERIC,    EFX_REVERB_PRESET_PADDEDCELL,    EFX_REVERB_PRESET_ROOM,
    EFX_REVERB_PRESET_BATHROOM,   EFX_REVERB_PRESET_LIVINGROOM,    EFX_REVERB_PRESET_STONEROOM,
    EFX_REVERB_PRESET_AUDITORIUM, EFX_REVERB_PRESET_CONCERTHALL,   EFX_REVERB_PRESET_CAVE,
    EFX_REVERB_PRESET_ARENA,      EFX_REVERB_PRESET_HANGAR,        EFX_REVERB_PRESET_CARPETEDHALLWAY,
    EFX_REVERB_PRESET_HALLWAY,    EFX_REVERB_PRESET_STONECORRIDOR, EFX_REVERB_PRESET_ALLEY,
    EFX_REVERB_PRESET_FOREST,     EFX_REVERB_PRESET_CITY,          EFX_REVERB_PRESET_MOUNTAINS,
    EFX_REVERB_PRESET_QUARRY,     EFX_REVERB_PRESET_PLAIN,         EFX_REVERB_PRESET_PARKINGLOT,
    EFX_REVERB_PRESET_SEWERPIPE,  EFX_REVERB_PRESET_UNDERWATER,    EFX_REVERB_PRESET_DRUGGED,
    EFX_REVERB_PRESET_DIZZY,      EFX_REVERB_PRESET_PSYCHOTIC,
};
// Off is 0 and has no row, so the last preset's number equals the row count: Generic, 1, reads row
// 0 and Psychotic, 26, reads row 25. A row added or dropped here alone stops the build.
static_assert(std::size(kPresets) == std::size_t(ReverbPreset::Psychotic));

void load(ALuint effect, const EFXEAXREVERBPROPERTIES& room) {
    const std::pair<ALenum, float> values[] = {
        {AL_EAXREVERB_DENSITY, room.flDensity},
        {AL_EAXREVERB_DIFFUSION, room.flDiffusion},
        {AL_EAXREVERB_GAIN, room.flGain},
        {AL_EAXREVERB_GAINHF, room.flGainHF},
        {AL_EAXREVERB_GAINLF, room.flGainLF},
        {AL_EAXREVERB_DECAY_TIME, room.flDecayTime},
        {AL_EAXREVERB_DECAY_HFRATIO, room.flDecayHFRatio},
        {AL_EAXREVERB_DECAY_LFRATIO, room.flDecayLFRatio},
        {AL_EAXREVERB_REFLECTIONS_GAIN, room.flReflectionsGain},
        {AL_EAXREVERB_REFLECTIONS_DELAY, room.flReflectionsDelay},
        {AL_EAXREVERB_LATE_REVERB_GAIN, room.flLateReverbGain},
        {AL_EAXREVERB_LATE_REVERB_DELAY, room.flLateReverbDelay},
        {AL_EAXREVERB_ECHO_TIME, room.flEchoTime},
        {AL_EAXREVERB_ECHO_DEPTH, room.flEchoDepth},
        {AL_EAXREVERB_MODULATION_TIME, room.flModulationTime},
        {AL_EAXREVERB_MODULATION_DEPTH, room.flModulationDepth},
        {AL_EAXREVERB_AIR_ABSORPTION_GAINHF, room.flAirAbsorptionGainHF},
        {AL_EAXREVERB_HFREFERENCE, room.flHFReference},
        {AL_EAXREVERB_LFREFERENCE, room.flLFReference},
    };
    // The type comes first: the effect takes these properties only as an EAX reverb, and setting
    // the type puts them back to defaults.
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    for (const auto& [property, value] : values) alEffectf(effect, property, value);
    alEffecti(effect, AL_EAXREVERB_DECAY_HFLIMIT, room.iDecayHFLimit);
}

} // namespace

Reverb::Reverb() {
    alGenAuxiliaryEffectSlots(1, &slot_);
    alGenEffects(1, &effect_);
}

Reverb::~Reverb() {
    alDeleteAuxiliaryEffectSlots(1, &slot_);
    alDeleteEffects(1, &effect_);
}

void Reverb::set(ReverbPreset preset, float strength) {
    if (preset < ReverbPreset::Off || preset > ReverbPreset::Psychotic) preset = ReverbPreset::Off;
    // Ahead of the early return, so that the strength can change without a reload of the preset.
    if (preset != ReverbPreset::Off) alAuxiliaryEffectSlotf(slot_, AL_EFFECTSLOT_GAIN, strength);
    if (std::exchange(preset_, preset) == preset) return;
    if (preset == ReverbPreset::Off) {
        alEffecti(effect_, AL_EFFECT_TYPE, AL_EFFECT_NULL);
    } else {
        load(effect_, kPresets[int(preset) - 1]);
    }
    // A slot copies the effect's parameters when it is attached, so the edits above are not heard
    // until this call, though the effect is the same one.
    alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, ALint(effect_));
}

} // namespace vantor
