#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Carries out an origin shift over three physics steps, with the sound muted. One of it is kept across scenes.
/// Whoever stores a world position between frames can follow the shifts with `Scenes::originOffset`.
class FloatingOriginMove : public Component {
public:
    enum class etapasFO { desativarAudio, mover, ativarAudio };

    static inline Ref<FloatingOriginMove> instance;
    static inline Vec3 cameraPosition;    ///< What is taken off every root's position.
    static inline bool podeMover = false; ///< A shift is pending or under way.
    static inline bool forcarDesativacao = false;

    etapasFO etapaAtual = etapasFO::desativarAudio;
    float volumeAnterior = 1;

    void MoveSaPorra();
    void CorrigeVolume();

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void mute();
    void finish();
};

} // namespace vantor
