/*
 * Draws a trailer after its hitch once the frame's movement is done, at the speed of the driver in
 * front and stopping short at the set gap. The distance to the camera is checked next: too far
 * away the trailer is switched off, otherwise its wheels, lamps and sound are updated. Contacts
 * are handed to the driver in front.
 */
#include "traffic/drivers/QenTremTrailer.h"

#include "core/QenPrefs.h"
#include "platform/files/Log.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"

namespace vantor {

void QenTremTrailer::onCreate() {
    findParts(QenPrefs::isOn("somCarros", true));
    if (!vagaoDaFrente || !scriptDoVagaoDaFrente) Log::error("Faltou coisar o vagao da frente!");
}

void QenTremTrailer::onEnable() {
    if (object().parent()) startTimer("SeparaPartes", 3, [this] { SeparaPartes(); });
}

// After the frame, so that its leader has moved.
void QenTremTrailer::onAfterFrame() {
    if (!vagaoDaFrente || !scriptDoVagaoDaFrente) return;
    // A crashed tractor is in the hands of the physics, and drags nothing along.
    const bool towed = !scriptDoVagaoDaFrente->hasCrashed;
    const float speed = towed ? scriptDoVagaoDaFrente->currentSpeed : 0;
    const Vec3 hitch = vagaoDaFrente->position();
    // With a gap of 10 m and the hitch 13 m away the slack is 3 m; the step is cut to the slack,
    // so a long frame cannot overshoot.
    const float slack = distance(object().position(), hitch) - distanciaPraPararDoWaypoint;
    if (towed && slack > 0) {
        object().lookAt(hitch);
        object().setPosition(moveTowards(object().position(), hitch, std::min(speed * Time::delta(), slack)));
    }
    measureCameraDistance();
    if (distanciaDoPlayer > Traffic::maxDistanciaDoPlayerPraSpawn) return Traffic::RemoveCar(object());
    turnWheels(speed);
    showLamps();
    playPlainSound(speed >= 1, kRoadLoudness);
}

void QenTremTrailer::onContactEnter(const Contact& contact) {
    if (scriptDoVagaoDaFrente) scriptDoVagaoDaFrente->trailerTouched(contact);
}

} // namespace vantor
