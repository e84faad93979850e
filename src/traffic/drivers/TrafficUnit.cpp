/*
 * Runs the body, lamps, wheels and plain sound of a traffic unit. measureCameraDistance has to
 * come first in a frame, because the wheels, lamps and sound all depend on the distance or the
 * flag that it stores.
 */
#include "traffic/drivers/TrafficUnit.h"

#include "core/SceneSwitches.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {

void TrafficUnit::findParts(bool wantsPlainSound) {
    usarSom = wantsPlainSound;
    componenteAudio = object().get<AudioSource>();
    // With usarSom false, playPlainSound and silence do nothing from here on, so the destroyed
    // source is not used by them.
    if (componenteAudio && !usarSom) componenteAudio->destroy();
    corpoRigido = object().get<RigidBody>();
    if (corpoRigido) corpoRigido->setCenterOfMass({0, -1, 0}); // Under the road: a crash never rolls it over.
}

void TrafficUnit::measureCameraDistance() {
    constexpr float kLampsWithin = 100;
    distanciaDoPlayer = distanceToViewer(object());
    animarLuzesAIs = distanciaDoPlayer <= kLampsWithin;
}

// At 10 m/s a wheel turns 1000 degrees a second, or 20 degrees in a frame of 0.02 seconds. Empty
// entries in the list are skipped.
void TrafficUnit::turnWheels(float speed) {
    constexpr float kDegreesPerMetre = 100;
    if (distanciaDoPlayer > Traffic::distanciaMaximaPraAnimarAI) return;
    for (const Ref<Object>& wheel : Wheels) {
        if (wheel) wheel->rotate({speed * kDegreesPerMetre * Time::delta(), 0, 0});
    }
}

void TrafficUnit::showLamps() {
    constexpr float kBlinkPeriod = 1;
    if (animarLuzesAIs) temporizadorSetas += Time::delta();
    // The indicators are dark for the first half second and lit for the second. This is worked out
    // before the timer resets, so the frame that passes the full second still shows them lit. Both
    // sides share the timer and blink together.
    const bool blinkLit = animarLuzesAIs && temporizadorSetas > kBlinkPeriod / 2;
    if (temporizadorSetas > kBlinkPeriod) temporizadorSetas = 0;
    setActive(objLuzFarol, animarLuzesAIs && (SceneSwitches::EhNoite || SceneSwitches::TahChovendo));
    setActive(objLuzFreio, animarLuzesAIs && ativaLuzFreio);
    setActive(objLuzSetaD, blinkLit && ativaLuzSetaD);
    setActive(objLuzSetaE, blinkLit && ativaLuzSetaE);
}

void TrafficUnit::playPlainSound(bool moving, Loudness loudness) {
    if (!usarSom || !componenteAudio) return;
    if (!animarLuzesAIs) return silence();
    componenteAudio->setEnabled(true);
    componenteAudio->volume = SceneSwitches::audioTrafegoAlto ? loudness.open : loudness.muffled;
    componenteAudio->clip = moving ? somAndando : somParado;
    // Started only when nothing is playing, so that calling this every frame does not begin the
    // clip again.
    if (!componenteAudio->isPlaying()) componenteAudio->play();
}

void TrafficUnit::silence() {
    if (usarSom && componenteAudio) componenteAudio->setEnabled(false);
}

} // namespace vantor
