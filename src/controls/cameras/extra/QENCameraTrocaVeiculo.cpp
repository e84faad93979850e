/*
 * Steps the camera through a list of buses, leaving one bus active and under control at a time.
 * Each switch detaches the camera, turns everything off, advances the index, then enables the new
 * bus and attaches the camera to its driver's anchor.
 */
#include "controls/cameras/extra/QENCameraTrocaVeiculo.h"

#include "bus/QENControlesBus.h"
#include "controls/Visibility.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "platform/input/Input.h"

namespace vantor {
namespace {

/// The bus controller puts a container above the anchor when it is created.
Ref<Object> driverAnchor(const Object& bus) {
    const Ref<Object> bare = bus.findChild("CamPos/CabecaMotorista/Motorista");
    return bare ? bare : bus.findChild("CamPos/CabecaMotorista/containerCamF1/Motorista");
}

} // namespace

void QENCameraTrocaVeiculo::onFrame() {
    if (Input::released(Key::Backspace)) switchToNext();
}

void QENCameraTrocaVeiculo::switchToNext() {
    if (ListaDeOnibus.empty()) return;
    // The camera hangs below the old bus and would be deactivated along with it if it stayed
    // attached.
    object().setParent(nullptr);
    enableControls(false);
    for (const auto& bus : ListaDeOnibus) setActive(bus, false);
    for (const auto& extra : ListaDePartesExtras) setActive(extra, false);
    // The old bus's controls had to be disabled before this, since enableControls works on the
    // current index. With three buses, 2 becomes 3 and wraps to 0; the initial -1 becomes 0.
    if (++veicAtual < 0 || veicAtual >= std::ssize(ListaDeOnibus)) veicAtual = 0;

    const Ref<Object> bus = ListaDeOnibus[veicAtual];
    // An empty slot leaves the camera detached and all buses off until the next switch.
    if (!bus) return;
    enableControls(true);
    bus->setActive(true);
    if (veicAtual < std::ssize(ListaDePartesExtras)) setActive(ListaDePartesExtras[veicAtual], true);
    if (const auto camera = object().get<MouseOrbitCamera>()) {
        camera->Target = bus;
        camera->PosicaoCamF1 = driverAnchor(*bus);
    }
    object().setParent(driverAnchor(*bus));
}

void QENCameraTrocaVeiculo::enableControls(bool enabled) {
    // On the very first switch the index is still -1, so there is nothing to disable.
    if (veicAtual < 0 || veicAtual >= std::ssize(ListaDeOnibus) || !ListaDeOnibus[veicAtual]) return;
    enable(ListaDeOnibus[veicAtual]->get<QENControlesBus>(), enabled);
    enable(ListaDeOnibus[veicAtual]->get<VehicleStandardInputQen>(), enabled);
}

} // namespace vantor
