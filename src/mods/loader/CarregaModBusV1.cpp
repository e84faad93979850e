#include "mods/loader/CarregaModBusV1.h"

#include <algorithm>

#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "core/VantorPaths.h"
#include "mods/loader/BaseBusNames.h"
#include "platform/files/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace vantor {

Ref<Object> CarregaModBusV1::LoadBusModV1(const std::string& idDoBus, const std::string& arqSkinDaPasta) {
    constexpr int kEntryMenu = 0;
    const std::string mainPath = VantorPaths::pastaModsBuses + idDoBus;
    const ModIni main(mainPath);
    if (!main) {
        Log::error("MOD INEXISTENTE! {}", mainPath);
        Scenes::load(kEntryMenu);
        return {};
    }
    findFolders(main);
    if (!createBaseBus(main, idDoBus)) return {};
    ScopeGuard discardIfFailed([this] { baseDoBus1->destroyNow(); });
    const auto pathOf = [&](const char* key) { return folder_ + main["config"].text(key); };

    addAeroSurfaces(main);
    bus_->maxSpeedToComplain = main["extras"].number("maxSpeedToComplain", 70);
    bus_->minSpeedToComplain = main["extras"].number("minSpeedToComplain", 20);
    loadSkins(skinsFolder_ + arqSkinDaPasta);
    if (!loadModels(ModIni(pathOf("models1")), main["mod"].text("name"))) return {};
    placeFittings(main);
    placeBodies(main);
    placeCamerasAndCrew(main);
    if (const ModIni file{pathOf("lights1")}) loadLights(file);
    if (const ModIni file{pathOf(QENCONTROL::usarBusManual ? "engine1manual" : "engine1auto")}) loadEngine(file);
    if (const ModIni file{pathOf("wheels1")}) loadWheels(file);
    guessRearCentresOfMass(main);
    loadLitPictures(main["specialTextures"]);
    if (const ModIni file{pathOf("sounds1")}) {
        loadEngineSounds(file);
        loadEventSounds(file);
    } else if (VantorPaths::findFile(pathOf("sounds1"))) {
        Log::error("Deu ruim no carregamento dos sons!");
    }
    const ModIni seats(pathOf("seats1"));
    bindMeshTags(!seats);
    loadDoors(main["doors"]);
    if (seats) loadSeats(seats);
    storeScriptPath(pathOf("scriptMain1"));

    discardIfFailed.dismiss();
    return baseDoBus1;
}

void CarregaModBusV1::findFolders(const ModIni& main) {
    folder_ = VantorPaths::pastaModsBuses + main["config"].text("baseDir") + "/";
    skinsFolder_ = folder_ + main["folders"].text("skins", "skins") + "/";
    filestexturesFolder = folder_ + main["folders"].text("textures", "textures") + "/";
}

bool CarregaModBusV1::createBaseBus(const ModIni& main, const std::string& idDoBus) {
    const auto base = std::ranges::find(kBaseBusNames, main["data"].text("template", "4x2"), &BaseBusName::value);
    if (base != std::end(kBaseBusNames))
        baseDoBus1 = instantiate(Resources::load<Template>(std::string(base->resource)));
    if (QenMobileControls::instance) QenMobileControls::instance->DesativaMsgDeTeste();
    if (!baseDoBus1) {
        Log::error("Nao achou a base do bus na pasta resources!");
        Log::error("{}: \"{}\" is not one of the templates", idDoBus, main["data"].text("template", "4x2"));
        return false;
    }
    baseDoBus1->setName(idDoBus);
    scriptSetupMods = baseDoBus1->get<SetupModsQenBus>();
    bus_ = baseDoBus1->get<QENControlesBus>();
    bus_->ehMod = true;
    return true;
}

void CarregaModBusV1::storeScriptPath(const std::string& path) {
    if (!VantorPaths::findFile(path)) return;
    if (const auto holder = baseDoBus1->get<carregaModScript>()) {
        holder->scriptMain1 = path;
    } else {
        Log::error("Falhou o carregamento do script do mod: {}", path);
    }
}

Ref<Object> CarregaModBusV1::bodyPart(int number) const {
    switch (number) {
    case 1: return baseDoBus1;
    case 2: return scriptSetupMods->rootT1Tech;
    case 3: return scriptSetupMods->rootT2Tech;
    default: return {};
    }
}

} // namespace vantor
