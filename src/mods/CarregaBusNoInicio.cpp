/*
 * Loads the player's bus in a routine that onStart begins and a key can begin again. The routine
 * waits for the map, gets a bus from a mod's files or from a scene of its own, retires the bus it
 * replaces, and then wires and places the new one. busJogavel carries the result between these
 * steps, and null in it means that no bus was built. The order matters: the old bus goes only once
 * a new one exists, and the wiring comes before the placing, which uses the canvas and the bus
 * controls.
 */
#include "mods/CarregaBusNoInicio.h"

#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "bus/signs/SignPictures.h"
#include "bus/signs/TrocaItinerario.h"
#include "controls/QenMobileControls.h"
#include "controls/bridges/ModularInputQen.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/displays/FPSDisplay.h"
#include "controls/gps/StartPoints.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "core/VantorPaths.h"
#include "menus/translation/SceneTranslation.h"
#include "mods/DicCacheMods.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/files/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/tools/LogConsole.h"
#include "world/tiles/FloatingOrigin.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/TripStart.h"

namespace vantor {

void CarregaBusNoInicio::onStart() {
    if (QenMobileControls::instance) QenMobileControls::instance->MostraTelaEspera(true);
    if (QenPrefs::isOn("somPassageirosComMotorista", false)) {
        Log::info("Carregando vozes dos passageiros!");
        instantiate(Resources::load<Template>("vozesPassageiros"));
    }
    Log::error("Mapa usando tiles: {}", Log::flag(QENCONTROL::EhMapaContinuo()));
    // Chosen once for the scene; a reload builds in the same way even if the setting has changed
    // since.
    tipoDeModACarregar = QenPrefs::isOn("usarModBus", false) ? tipoDeModBus::viaModV1 : tipoDeModBus::viaScene;
    loading_ = startRoutine(CarregaBusAgora());
}

// The key combination works for mod buses only; a bus that came from a scene isn't reloaded by it.
void CarregaBusNoInicio::onFrame() {
    const bool reloadKey = QENCONTROL::apertandoTeclaModificadoraGeral() && Input::pressed(Key::Return);
    if (reloadKey && tipoDeModACarregar == tipoDeModBus::viaModV1) RecarregaBusaoAtualAgora();
}

// The field is static and outlives this scene. When a savegame is loaded, place() takes it as it
// finds it, so a leftover would decide where the next bus goes.
void CarregaBusNoInicio::onDisable() { entryPointPraPosicionar = nullptr; }

void CarregaBusNoInicio::RecarregaBusaoAtualAgora() {
    // Two routines at once would both write busJogavel and each retire what the other had built.
    if (loading_.running()) return;
    // Keeps place() from creating the rain a second time.
    primeiroLoadNaSessao = false;
    // With Shift held, the cached pictures and sounds are dropped too, so files edited under the
    // same path have to be read again.
    if (QENCONTROL::apertandoShift) DicCacheMods::ClearCache();
    loading_ = startRoutine(CarregaBusAgora());
}

Routine CarregaBusNoInicio::CarregaBusAgora() {
    while (QENCONTROL::EhMapaContinuo() && !GerenciaTiles::jaCarregouCenaInicial) co_await seconds(0.3f);
    // Read after the wait and on every load, so a reload follows the settings as they stand now.
    strBusPraCarregar = QenPrefs::GetString("bus", "zok");
    strEntryPointPraUsar = QenPrefs::GetString("entrypoint", "DEFAULT");
    // On a reload the running bus stays until its successor has been built, and stays on if none can be.
    const Ref<Object> running = std::exchange(busJogavel, nullptr);
    // Only buildMod fills this. A scene that gives no bus leaves it empty, and the player then
    // gets the general message below.
    std::string failure;
    if (tipoDeModACarregar == tipoDeModBus::viaModV1) {
        failure = buildMod();
    } else {
        // The running bus bears the same name as the new one until it is retired.
        if (co_await Scenes::loadAdditive(strBusPraCarregar))
            for (const Ref<Object>& found : findObjects(strBusPraCarregar))
                if (found != running) busJogavel = found;
        if (mobileControls) mobileControls->DesativaMsgDeTeste();
    }
    if (!busJogavel) Log::error("ERRO GRAVE AO CARREGAR O MOD!");
    // A failed reload: the old bus is put back in busJogavel and the routine ends here, so it is
    // neither rewired nor moved to the start point.
    if (!busJogavel && running) {
        busJogavel = running;
        MessageBox::show(failure + inLanguage("\n\nO ônibus continua o mesmo.", "\n\nThe bus stays as it was."));
        co_return;
    }
    // Comes before the wiring, which searches by tag and must not come upon parts of the old bus.
    if (running) retire(*running);
    wireAndPlace();
    // Reached only when there was no earlier bus to fall back on; wireAndPlace has then done no
    // more than log.
    if (!busJogavel) {
        // The routine goes on to take the wait screen away, for a scene that has no entry menu to go back to.
        VantorConstantes::endTrip(
            failure.empty() ? inLanguage("Não foi possível carregar o ônibus.", "The bus could not be loaded.")
                            : failure);
    }

    co_await endOfFrame();
    co_await seconds(GerenciaTiles::loadSaveGame ? 3 : 1); // The bus settles on its springs.
    FloatingOrigin::temQueEsperarNoComeco = false;
    if (const auto canvas = QenMobileControls::instance) {
        canvas->AtualizaVolume();
        canvas->MostraTelaEspera(false);
    }
}

// Returns an empty string when busJogavel has been set, otherwise the message for the player.
std::string CarregaBusNoInicio::buildMod() {
    if (QenPrefs::isOn("carregarConsoleDebug", false)) LogConsole::show();
    const std::string mod = QenPrefs::GetString("onibusDaPasta", "zzz");
    Object& holder = Object::create("mod loader");
    // This default reason stands if an error leaves the block below before loader.failure() is
    // read; busJogavel is then still null from the caller.
    CarregaModBusV1::Failure failure{VantorPaths::pastaModsBuses + mod, "an error inside the game, written in its log"};
    Faults::contain(typeid(CarregaModBusV1), "LoadBusModV1", [&] {
        CarregaModBusV1& loader = holder.add<CarregaModBusV1>();
        busJogavel = loader.LoadBusModV1(mod, QenPrefs::GetString("skinDoMod", "zzz"));
        failure = loader.failure();
    });
    // The loader goes with its holder, built bus or not, which is why its failure was copied out
    // first.
    holder.destroy();
    if (busJogavel) return {};
    std::string file = failure.file;
    // Shortens the path for the player: if the mods folder is "Mods/", then "Mods/abc/bus.ini" is
    // shown as "abc/bus.ini".
    if (file.starts_with(VantorPaths::pastaModsBuses)) file.erase(0, VantorPaths::pastaModsBuses.size());
    return fmt::format("{} \"{}\".\n\n{}: {}",
                       inLanguage("Não foi possível carregar o mod", "The mod could not be loaded:"), mod, file,
                       failure.reason);
}

// Runs while the canvas still refers to the old bus, since wireCanvas hasn't replaced its
// references yet; so the riders removed are the old bus's.
void CarregaBusNoInicio::retire(Object& bus) {
    if (mobileControls) {
        mobileControls->ClicouFreeCameraLivre();
        mobileControls->DestroiTodosOsPassageirosDoBusaoAtual();
    }
    // The main camera may hang under the bus and would be destroyed along with it, yet
    // wireAndPlace needs it straight afterwards.
    if (const auto camera = Camera::main()) camera->object().setParent(nullptr);
    bus.destroyNow();
}

// Needs the bus controls, the orbit script on the main camera and the canvas. If one is lacking it
// stops before anything is wired, so the functions it calls can use all three unchecked. The frame
// display and the floating origin are optional.
void CarregaBusNoInicio::wireAndPlace() {
    const auto bus = busJogavel ? busJogavel->get<QENControlesBus>() : nullptr;
    const auto camera = Camera::main();
    scriptMouseOrbit = camera ? camera->object().get<MouseOrbitCamera>() : nullptr;
    if (!bus || !scriptMouseOrbit || !mobileControls) {
        Log::error("Ops, falhou o carregamento do bus");
        if (!bus) Log::error("Faltou o bus pra posicionar");
        return;
    }
    bus->scriptMobileControls = mobileControls;
    if (fpsScript) {
        fpsScript->ctrlBus = bus;
        fpsScript->jaAchouCtrlBus = true;
    }
    if (const auto origin = findComponent<FloatingOrigin>()) origin->scriptJogador = bus;
    wireCamera(*bus);
    wireCanvas(*bus);
    scriptMouseOrbit->CameraF3();
    place(*bus);
}

void CarregaBusNoInicio::wireCamera(QENControlesBus& bus) {
    MouseOrbitCamera& camera = *scriptMouseOrbit;
    camera.Target = busJogavel;
    const auto anchors = busJogavel->findDescendant("CamPos");
    // A bus without "CamPos", or without one of the spots under it, leaves that camera position
    // null.
    camera.PosicaoCamF1 = anchors ? anchors->findChild("CabecaMotorista/containerCamF1/Motorista") : nullptr;
    camera.PosicaoCamF2 = anchors ? anchors->findChild("Tras") : nullptr;
    camera.scriptQenControlesBus = bus;

    // The middle mirror looks into the saloon, which the driver's own model need not have.
    const bool keepsDriverModel = QenPrefs::GetInt("retrovisorMeio", 0) == 0 && QenPrefs::isOn("otimizarF1", true);
    const auto driverModel = busJogavel->findDescendant("meshF1");
    camera.objBusaoCamF1 = keepsDriverModel ? driverModel : nullptr;
    camera.objBusaoCamCompleto = keepsDriverModel ? busJogavel->findDescendant("meshCompleto") : nullptr;
    // With neither setting stored, the defaults 0 and true keep the model. With retrovisorMeio at
    // 1 it is destroyed, and both camera references above are already null, so none points at it.
    if (driverModel && !keepsDriverModel) driverModel->destroy();
}

void CarregaBusNoInicio::wireCanvas(QENControlesBus& bus) {
    QenMobileControls& canvas = *mobileControls;
    canvas.busaoJogador = busJogavel;
    canvas.scriptMouseOrbit = scriptMouseOrbit;
    canvas.scriptControlesBus = bus;
    canvas.scriptPortas = busJogavel->get<QENCtrlPortasPeds>();
    canvas.ehCambioManual = bus.ehCambioManual;
    canvas.AtualizaCambios();
    if (bus.ehCambioManual) canvas.scriptInputModular = busJogavel->get<ModularInputQen>();
    canvas.objMotoristaJogador = findTagged("Motorista");
    canvas.MostraEscondeBotoesDasPortas();
}

// Settles on a start point, checks it, and only then moves the bus. An unknown name falls back to
// "DEFAULT"; if that is missing too, the bus stays where it was built.
void CarregaBusNoInicio::place(QENControlesBus& bus) {
    // For a savegame the point has been set beforehand, and looking up the name would overwrite
    // it.
    if (!GerenciaTiles::loadSaveGame) {
        entryPointPraPosicionar = QENCONTROL::EhMapaContinuo() ? findStartPoint(strEntryPointPraUsar)
                                                               : PegaEntrypointFilho(strEntryPointPraUsar);
    }
    if (!entryPointPraPosicionar) entryPointPraPosicionar = PegaEntrypointFilho("DEFAULT");
    if (!entryPointPraPosicionar) {
        Log::error("Faltou o entrypoint {}", strEntryPointPraUsar);
        return;
    }
    // Tested before the bus is moved, as it would otherwise fall without end.
    if (!hasGroundBelow(entryPointPraPosicionar->position())) {
        Log::error("There is no ground under the start point {}: the trip cannot begin",
                   entryPointPraPosicionar->name());
        giveUpTheTrip();
        return;
    }
    if (QENCONTROL::instance) QENCONTROL::instance->entryPoint = entryPointPraPosicionar;
    // The search under "Entrypoints" also finds inactive objects, so the chosen one may still be
    // switched off.
    entryPointPraPosicionar->setActive(true);
    busJogavel->setPose(entryPointPraPosicionar->position(), entryPointPraPosicionar->rotation());
    bus.AcertaUltimaPosicao();
    // The stored setting and the canvas both hold the chosen sign, so both are reset before the
    // signs are rebuilt.
    QenPrefs::SetInt("letreiro", kAutomaticSign);
    mobileControls->idLetreiroAtual = kAutomaticSign; // A reloaded bus may find the canvas on a custom sign.
    rebuildDestinationSigns(*busJogavel);
    // The rain isn't part of the bus and survives a reload; another call would add a second one.
    if (primeiroLoadNaSessao) InstanciaCeuDinamico();
    Log::info("OK, carregou e posicionou o bus!");
}

Ref<Object> CarregaBusNoInicio::PegaEntrypointFilho(const std::string& name) {
    const auto root = findObject("Entrypoints");
    return root ? root->findDescendant(name) : nullptr;
}

void CarregaBusNoInicio::InstanciaCeuDinamico() {
    if (!QENCONTROL::UsarCeuDinamico() && QENCONTROL::TahChovendo) InstanciaChuvaAgora(1);
}

void CarregaBusNoInicio::InstanciaChuvaAgora(int instanciarParticulasDaChuva) {
    if (instanciarParticulasDaChuva != 1) return;
    const auto rain =
        instantiate(Resources::load<Template>(QENCONTROL::usarChuvaPesada ? "objChuvaPesada" : "objChuvaLeve"));
    if (QENCONTROL::instance) QENCONTROL::instance->objetoDaChuva = rain;
}

} // namespace vantor
