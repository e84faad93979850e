/*
 * Runs a shift as a small state machine, one stage per physics step: mute, move, finish. podeMover
 * starts it and stays true until finish puts the machine back to its first stage. The sound
 * returns half a second later by a timer, and a new shift may begin before that.
 */
#include "world/tiles/FloatingOriginMove.h"

#include "core/KeptInstance.h"
#include "core/QenPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/files/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr std::string_view kVolumeTimer = "CorrigeVolume";
constexpr float kSilenceSeconds = 0.5f;

} // namespace

void FloatingOriginMove::onCreate() {
    forcarDesativacao = QenPrefs::isOn("disable_floating_origin", 0);
    // The kept object may be one from an earlier scene, so the lines below work on instance and
    // not on this.
    becomeKeptInstance(instance, *this);
    // A shift that the last map asked for must not move this one.
    if (instance->etapaAtual != etapasFO::desativarAudio) instance->finish();
    podeMover = false;
}

void FloatingOriginMove::onPhysicsStep() {
    if (!podeMover || forcarDesativacao) return;
    switch (etapaAtual) {
    case etapasFO::desativarAudio:
        mute();
        etapaAtual = etapasFO::mover;
        break;
    case etapasFO::mover:
        MoveSaPorra();
        etapaAtual = etapasFO::ativarAudio;
        break;
    case etapasFO::ativarAudio: finish(); break;
    }
}

void FloatingOriginMove::mute() {
    // While the last shift's silence lasts, the volume to go back to is still the one saved then.
    if (!hasTimer(kVolumeTimer)) volumeAnterior = Audio::masterVolume();
    // Otherwise the last shift's timer could bring the sound back in the middle of this one.
    cancelTimer(kVolumeTimer);
    Audio::setMasterVolume(0);
}

void FloatingOriginMove::MoveSaPorra() {
    const float started = Time::sinceSceneLoad();
    Log::info("FO Novo vai mover!{}", started);
    // With the camera at (600, 0, 0) the roots move by (-600, 0, 0), which brings the place under
    // the camera to the origin.
    Scenes::shiftOrigin(-cameraPosition);
    Log::info("FO Novo moveu! Durou: {}", Time::sinceSceneLoad() - started);
}

void FloatingOriginMove::finish() {
    startTimer(kVolumeTimer, kSilenceSeconds, [this] { CorrigeVolume(); });
    etapaAtual = etapasFO::desativarAudio;
    podeMover = false;
}

void FloatingOriginMove::CorrigeVolume() { Audio::setMasterVolume(volumeAnterior); }

} // namespace vantor
