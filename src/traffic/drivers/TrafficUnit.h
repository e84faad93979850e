#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace vantor {

class RigidBody;

/// What every moving piece of traffic has: a body, four lamps and a two-clip sound. Lamps and sound work only near
/// the camera.
class TrafficUnit : public Component {
public:
    Ref<Object> objLuzFarol;
    Ref<Object> objLuzFreio;
    Ref<Object> objLuzSetaD;
    Ref<Object> objLuzSetaE;
    std::vector<Ref<Object>> Wheels; ///< They turn about their own x.
    AudioClipPtr somParado;
    AudioClipPtr somAndando;

    bool ativaLuzFreio = false;
    bool ativaLuzSetaD = false;
    bool ativaLuzSetaE = false;
    bool animarLuzesAIs = false; ///< The camera is near enough for lamps and sound.
    float distanciaDoPlayer = 0;
    bool usarSom = true;
    Ref<AudioSource> componenteAudio;
    Ref<RigidBody> corpoRigido;

protected:
    /// Heard from inside a closed cab, and from anywhere else.
    struct Loudness {
        float muffled;
        float open;
    };
    static constexpr Loudness kRoadLoudness{0.5f, 0.8f};
    static constexpr Loudness kRailLoudness{0.8f, 1};

    /// Finds the body and the audio source, and drops the source if it is not wanted.
    void findParts(bool wantsPlainSound);
    void measureCameraDistance();
    void turnWheels(float speed);
    void showLamps();
    void playPlainSound(bool moving, Loudness loudness);
    void silence();

private:
    float temporizadorSetas = 0;
};

} // namespace vantor
