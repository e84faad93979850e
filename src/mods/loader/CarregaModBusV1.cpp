/*
 * Runs the load of a modded bus, from its main settings file to a finished root object.
 * LoadBusModV1 drives it: it instantiates a base bus, then hands the open main file to one step
 * after another. The steps share their results through members, chiefly the base bus, its two
 * components and the mod's folders, so the folders and the base have to be in place before the
 * rest. A failed load gives back an empty reference.
 */
#include "mods/loader/CarregaModBusV1.h"

#include <algorithm>

#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "core/UnusableFile.h"
#include "core/VantorPaths.h"
#include "mods/loader/BaseBusNames.h"
#include "platform/files/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace vantor {

Ref<Object> CarregaModBusV1::LoadBusModV1(const std::string& idDoBus, const std::string& arqSkinDaPasta) {
    const std::string mainPath = VantorPaths::pastaModsBuses + idDoBus;
    const ModIni main(mainPath, "MOD INEXISTENTE! ", Log::Level::Error);
    if (!main) {
        failure_ = {main.path(), main.problem()};
        return {};
    }
    findFolders(main);
    if (!createBaseBus(main, idDoBus)) return {};
    // Each early return below this line destroys the half-built bus, and only the dismiss() before
    // the final return keeps it. The guard comes after createBaseBus because a failure there
    // leaves no bus to destroy.
    ScopeGuard discardIfFailed([this] { baseDoBus1->destroyNow(); });

    addAeroSurfaces(main);
    bus_->maxSpeedToComplain = main["extras"].number("maxSpeedToComplain", 70, span::kSpeed);
    bus_->minSpeedToComplain = main["extras"].number("minSpeedToComplain", 20, span::kSpeed);
    loadSkins(arqSkinDaPasta);
    nothingToDraw_ = {main.path(), "it names no models file: there is no models1 in [config]"};
    if (!loadModels(settingsFile(main, "models1"), main["mod"].text("name"))) return {};
    placeFittings(main);
    placeBodies(main);
    placeCamerasAndCrew(main);
    if (const ModIni file = settingsFile(main, "lights1")) loadLights(file);
    if (const ModIni file = settingsFile(main, QENCONTROL::usarBusManual ? "engine1manual" : "engine1auto"))
        loadEngine(file);
    if (const ModIni file = settingsFile(main, "wheels1")) loadWheels(file);
    guessRearCentresOfMass(main);
    loadLitPictures(main["specialTextures"]);
    if (const ModIni file = settingsFile(main, "sounds1")) {
        loadEngineSounds(file);
        loadEventSounds(file);
    } else if (const auto path = main["config"].path(folder_, "sounds1"); path && VantorPaths::findFile(*path)) {
        // Reached for a file that exists but did not load; an absent key or a path without a file
        // gives no line here.
        Log::error("Deu ruim no carregamento dos sons!");
    }
    // Opened ahead of the mesh tags, since whether it loads decides if the place markers are used.
    // Its own places are added later.
    const ModIni seats = settingsFile(main, "seats1");
    bindMeshTags(!seats);
    loadDoors(main["doors"]);
    if (seats) loadSeats(seats);
    if (const auto script = main["config"].path(folder_, "scriptMain1")) storeScriptPath(*script);
    if (!showsABody()) {
        Log::error("Nothing of the bus can be seen: {}: {}", nothingToDraw_.file, nothingToDraw_.reason);
        failure_ = nothingToDraw_;
        return {};
    }

    discardIfFailed.dismiss();
    return baseDoBus1;
}

void CarregaModBusV1::findFolders(const ModIni& main) {
    // With baseDir=abc this ends in "abc/", and the other two default to "abc/skins/" and
    // "abc/textures/". File names are appended without a separator, so the closing slash has to
    // stay.
    folder_ = VantorPaths::pastaModsBuses + main["config"].text("baseDir") + "/";
    skinsFolder_ = folder_ + main["folders"].text("skins", "skins") + "/";
    filestexturesFolder = folder_ + main["folders"].text("textures", "textures") + "/";
}

ModIni CarregaModBusV1::settingsFile(const ModIni& main, std::string_view key) const {
    return ModIni(main["config"].path(folder_, key));
}

bool CarregaModBusV1::createBaseBus(const ModIni& main, const std::string& idDoBus) {
    // An unknown name such as "10x2" matches no row, so `baseDoBus1` stays empty and the branch
    // below reports it.
    const auto base = std::ranges::find(kBaseBusNames, main["data"].text("template", "4x2"), &BaseBusName::value);
    if (base != std::end(kBaseBusNames))
        baseDoBus1 = instantiate(Resources::load<Template>(std::string(base->resource)));
    if (QenMobileControls::instance) QenMobileControls::instance->DesativaMsgDeTeste();
    if (!baseDoBus1) {
        Log::error("Nao achou a base do bus na pasta resources!");
        failure_ = {VantorPaths::pastaModsBuses + idDoBus,
                    fmt::format("\"{}\" is not one of the templates", main["data"].text("template", "4x2"))};
        Log::error("{}: {}", failure_.file, failure_.reason);
        return false;
    }
    baseDoBus1->setName(idDoBus);
    scriptSetupMods = baseDoBus1->get<SetupModsQenBus>();
    bus_ = baseDoBus1->get<QENControlesBus>();
    bus_->ehMod = true;
    return true;
}

void CarregaModBusV1::storeScriptPath(const std::string& path) {
    if (!findModFile(path, "Script file left out: ")) return;
    if (const auto holder = baseDoBus1->get<carregaModScript>()) {
        holder->scriptMain1 = path;
    } else {
        Log::error("Falhou o carregamento do script do mod: {}", path);
    }
}

bool CarregaModBusV1::showsABody() const {
    return std::ranges::any_of(
        modelParts_, [](const Ref<Renderer>& part) { return part && part->enabled() && part->object().active(); });
}

// loadEngine counts upward until this gives an empty reference, so numbers past 3 have to stay
// empty, and part 3 is reached there only if part 2 exists.
Ref<Object> CarregaModBusV1::bodyPart(int number) const {
    switch (number) {
    case 1: return baseDoBus1;
    case 2: return scriptSetupMods->rootT1Tech;
    case 3: return scriptSetupMods->rootT2Tech;
    default: return {};
    }
}

} // namespace vantor
