// Operations that only a scene's buttons call.

#include "core/QENCONTROL.h"
#include "core/VantorPaths.h"
#include "mods/obj/CarregaBusao.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

constexpr int kWeakMachineTraffic = 10;
constexpr float kWeakMachineViewDistance = 200;

// Looks up each listed effect on the camera object and disables the ones it has. An effect that is
// not there gives an empty reference and is skipped, so the list may name more than the object
// carries.
template <class... Effects> void switchOff(Object& camera) {
    for (const Ref<Component>& effect : {Ref<Component>(camera.get<Effects>())...})
        if (effect) effect->setEnabled(false);
}

} // namespace

// The number becomes a folder name, so it must be digits only: "12" loads modqenbus.ini from the
// folder "12/", while "", "-1" and "1/2" return without a word, as does an object with no
// CarregaBusao.
void QENCONTROL::CarregaModNumero(const std::string& numero) {
    const bool isNumber = !numero.empty() && numero.find_first_not_of("0123456789") == numero.npos;
    const auto loader = object().get<CarregaBusao>();
    if (!isNumber || !loader) return;
    const std::string folder = VantorPaths::objBusFolder() + numero + "/";
    startRoutine(loader->CarregaBusaoAgora(folder + "modqenbus.ini", folder, entryPoint));
}

// The effects are looked up on this object, so they go off even when cameraAtual is not set; only
// the view distance needs it.
void QENCONTROL::PCMtoFraco() {
    Graphics::quality().shadowDistance = 0;
    Traffic::MatarTodosCarros();
    Traffic::maxCars = kWeakMachineTraffic;
    Traffic::maxPeds = kWeakMachineTraffic;
    Traffic::currentCars = 0;
    Traffic::currentPeds = 0;
    Traffic::MatarTodosCarros();
    if (cameraAtual) cameraAtual->farClip = kWeakMachineViewDistance;
    switchOff<Bloom, AmbientOcclusion, Tonemapping, Antialiasing>(object());
}

void QENCONTROL::AlteraQualidadeSombras() {
    // The night switch copies the new value, so one press sets both alike, whatever they were
    // before.
    usarSombras = !usarSombras;
    usarSombrasDeNoite = usarSombras;
    AplicaSombras();
}

void QENCONTROL::AtivaDesativaChuva() {
    if (objetoDaChuva) objetoDaChuva->setActive(!objetoDaChuva->activeSelf());
}

// Scene 0 leads to scene 1, and any other scene leads back to 0.
void QENCONTROL::AlternaLevel() { Scenes::load(Scenes::mainIndex() == 0 ? 1 : 0); }

void QENCONTROL::SairDoJogo() { Engine::requestQuit(); }

} // namespace vantor
