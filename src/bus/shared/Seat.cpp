// The driver's seat, field of view and mirrors.
#include "bus/BusController.h"

#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

#include <optional>

namespace vantor {

namespace {

constexpr float kSlideStep = 0.05f;
constexpr float kTurnStep = 0.5f;
/// A perspective view needs an angle strictly between 0 and 180.
constexpr Span kFieldOfView{1, 179, "degrees"};

// The value is a reference, so assigning through a row, even a const one, changes the bus's field
// or the shared field of view. Rows must not outlive the bus they were made from.
struct SeatValue {
    const char* suffix;
    float& value;
    float fallback = 0;
    /// Where a stored value would spoil the view; none for the turns, which the seat normalises.
    std::optional<Span> span = {};
};

// Saving, loading and resetting all walk this table, so a new row takes part in all three. The
// suffixes form the storage keys: renaming one leaves the player's saved value behind.
std::array<SeatValue, 7> seatValues(BusController& bus) {
    return {{{"_fovInt", QENCONTROL::tempFOVinterior, QENCONTROL::defaultFOVinterior, kFieldOfView},
             {"_fovExt", QENCONTROL::tempFOVexterior, QENCONTROL::defaultFOVexterior, kFieldOfView},
             {"_posX", bus.posicaoMotoristaPosX, 0, span::kPosition},
             {"_posY", bus.posicaoMotoristaPosY, 0, span::kPosition},
             {"_posZ", bus.posicaoMotoristaPosZ, 0, span::kPosition},
             {"_rotX", bus.posicaoMotoristaRotX},
             {"_rotY", bus.posicaoMotoristaRotY}}};
}

// Zero and negative directions turn by +0.5, and 1 or more by -0.5; the size of the number does
// not matter.
float turnFor(int sentido) { return sentido < 1 ? kTurnStep : -kTurnStep; }

void resetPose(const Ref<Object>& object) {
    if (!object) return;
    object->setLocalPosition({});
    object->setLocalRotation({});
}

void setFarClip(const Ref<Object>& mirror, float distance) {
    if (const auto camera = mirror ? mirror->get<Camera>() : nullptr) camera->farClip = distance;
}

} // namespace

void BusController::SetBancoGiroHoriozntal(int sentido) {
    if (!seat()) return;
    seat()->rotate({0, turnFor(sentido), 0});
    // This is a component of the rotation quaternion, not an angle in degrees. It is stored as it
    // is and goes back into the same place in placeSeat.
    posicaoMotoristaRotY = seat()->localRotation().y;
}

void BusController::SetBancoGiroVertical(int sentido) {
    if (!seat()) return;
    seat()->rotate({turnFor(sentido), 0, 0});
    posicaoMotoristaRotX = seat()->localRotation().x;
}

// The offset is meant to be one of the three position fields, since the seat is placed from those.
// A direction of 1 adds 0.05 and -1 takes it off, and the value changes even when there is no
// seat.
void BusController::slideSeat(float& offset, int sentido) {
    offset += float(sentido) * kSlideStep;
    if (seat()) seat()->setLocalPosition({posicaoMotoristaPosX, posicaoMotoristaPosY, posicaoMotoristaPosZ});
}

void BusController::SetBancoAjusteFOV(int sentido) {
    // This value is shared, not held by the bus; SalvaBancoPosicoes stores it under the current
    // bus's name.
    QENCONTROL::tempFOVinterior += float(sentido);
    if (scriptMobileControls) scriptMobileControls->SetFovInterno();
}

void BusController::placeSeat() {
    if (!seat()) return;
    seat()->setLocalPosition({posicaoMotoristaPosX, posicaoMotoristaPosY, posicaoMotoristaPosZ});
    // Stored turns of 0 give the unturned pose, which is why 0 serves as their fallback.
    seat()->setLocalRotation(Quat(1, posicaoMotoristaRotX, posicaoMotoristaRotY, 0));
}

void BusController::SalvaBancoPosicoes() {
    // The object's name starts each key, so buses with different names keep separate settings.
    for (const SeatValue& each : seatValues(*this)) QenPrefs::SetFloat(object().name() + each.suffix, each.value);
    QenPrefs::SaveNow();
}

void BusController::LoadBancoPosicoes() {
    for (const SeatValue& each : seatValues(*this)) {
        const std::string key = object().name() + each.suffix;
        // Rows with a span hand it to the reader along with the fallback; the two turns have none.
        each.value =
            each.span ? QenPrefs::GetFloat(key, each.fallback, *each.span) : QenPrefs::GetFloat(key, each.fallback);
    }
    // Everything that uses the values comes after the loop, when all seven have been read.
    seatFieldOfViewLoaded();
    if (scriptMobileControls) scriptMobileControls->SetFovInterno();
    placeSeat();
}

void BusController::ResetBancoPosicoes() {
    resetPose(posicaoCamF1);
    for (const SeatValue& each : seatValues(*this)) each.value = each.fallback;
    // The fallbacks have to be stored before loading, because LoadBancoPosicoes reads the
    // preferences and would otherwise bring the old seat back.
    SalvaBancoPosicoes();
    LoadBancoPosicoes();
}

// Undoes a moved camera but keeps the driver's own seat settings, unlike ResetBancoPosicoes.
void BusController::CentralizaPosicaoRotacaoCameraMotorista() {
    resetPose(posicaoCamF1);
    placeSeat();
}

void BusController::readMirrorSettings() {
    usarEspelhoEsq = QenPrefs::isOn("retrovisorEsq", false);
    usarEspelhoDir = QenPrefs::isOn("retrovisorDir", false);
    usarEspelhoMeio = QenPrefs::isOn("retrovisorMeio", false);
}

void BusController::AtualizaEspelhosMobile(float leftDistance, float rightDistance) {
    vantor::setActive(camEspEsq, usarEspelhoEsq);
    vantor::setActive(camEspDir, usarEspelhoDir);
    vantor::setActive(camEspMeio, usarEspelhoMeio);
    // Only the side mirrors are given a view distance; the middle one keeps its own.
    setFarClip(camEspEsq, leftDistance);
    setFarClip(camEspDir, rightDistance);
}

void BusController::showMirrorsInView() {
    const auto update = [&](const Ref<Object>& mirror, bool wanted) {
        if (!mirror) return;
        // Outside the interior view every mirror is switched off. Inside it, an unwanted mirror is
        // left as it is, having been turned off by AtualizaEspelhosMobile.
        if (!QENCONTROL::ehCameraInterna) {
            mirror->setActive(false);
        } else if (wanted && cameraAtual) {
            const Vec3 onScreen = cameraAtual->worldToViewport(mirror->position());
            // Viewport coordinates run from 0 to 1 across the screen. The test uses the mirror's
            // position alone, so one at x 1.05 is off even if its edge would still show.
            mirror->setActive(onScreen.x >= 0 && onScreen.x <= 1 && onScreen.y >= 0 && onScreen.y <= 1);
        }
    };
    update(camEspEsq, usarEspelhoEsq);
    update(camEspDir, usarEspelhoDir);
    update(camEspMeio, usarEspelhoMeio);
}

} // namespace vantor
