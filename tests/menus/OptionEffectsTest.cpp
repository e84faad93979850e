/*
 * Proves that the option pages reach the trip, by playing with two opposite sets of values. Tables
 * of Effect rows pair a widget with a probe, a function that reads one number from the running
 * trip. For each edition and each set, the test fills in the pages, leaves them so that the values
 * are stored, starts a trip from the entry menu and compares the probes with the table. The order
 * matters: the trip takes its settings as it starts, and the probes need a live bus.
 */
#include "MenuTest.h"
#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "passengers/VozesPassageiros.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "sound/EngineSoundLayer.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/VehicleExtras.h"
#include "traffic/parking/QENCarPark.h"
#include "traffic/parking/QENCarParkPool.h"
#include "traffic/trains/Train.h"
#include "world/activation/SettingSwitches.h"
#include "world/props/SomTerminal.h"
#include "world/props/TreePlacers.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"
#include "world/water/WaterBasicQEN.h"

#include <cmath>
#include <functional>

namespace vantor {
namespace {

// NaN compares unequal to everything, itself included, so it has to be recognised with isnan.
constexpr float kUnchecked = NAN;

// Valid only once a trip has begun. It is looked up on each call, so a probe that runs in the
// second trip doesn't hold on to the bus of the first.
QENControlesBus& bus() { return *QenMobileControls::instance->scriptControlesBus; }
ModularVehicle& rig() { return *bus().scriptDirigivelModular; }
// Turns a reference or pointer into 1 or 0, the same scale as the toggles, so that presence can
// stand in the table as a number.
float exists(const auto& link) { return link ? 1 : 0; }
/// The voices come only with the passengers who talk to the driver.
std::function<float()> pauseOf(TipoDeFala kind) {
    // The kind is captured by value because the function outlives this call. The component is
    // looked up when the probe runs, since the table is built before there is any trip. It is
    // dereferenced unchecked, so the probe may run only in a trip that has the voices.
    return [kind] { return findComponent<VozesPassageiros>()->tempoDeEspera(kind); };
}

/// What a widget of an options page does to the trip after it. Left out are the locked widgets, and those that nothing
/// in a trip of a built-in bus reads: bloom, the wheel's pedal swap, the second monitor and the older controller's
/// mirror optimisation. Each trip gives the widget one value, and the probe
/// reads what the trip made of it.
struct Effect {
    // Must be the MenuScene constant itself: setWidgets compares the pointers, not the text. A row
    // whose page doesn't match is passed over without a message, and its widget keeps the old
    // value.
    const char* page;
    // The object's name below the page's Canvas.
    const char* widget;
    float first, second; ///< The widget's value before each trip: toggles 1 or 0, an index, a number.
    // Runs during the trip, after all pages have been left.
    std::function<float()> probe;
    // What the probe should read, which may be on another scale than the widget: 80 on
    // sliderPassageiros is read as 0.8. kUnchecked skips the row for that trip.
    float inFirst, inSecond;
};

// All rows of a trip apply together, so their values have to suit each other. In the second trip
// tgDistDinamica moves the camera's far clip off the setting, and the probe of sliderDistancia
// therefore rounds to hundreds: 1040 would still read as 1000. The voice sliders are unchecked
// there because opSomPassMotorista is 0 and VozesPassageiros is gone.
const std::vector<Effect>& roadEffects() {
    // Built once, on the first call; the probes are stored without being run. A widget may have
    // several rows, as maxFPS does for the frame cap and the physics step. They must agree on the
    // values given, because the later row sets the widget again. The brake multiplier reads 0 in
    // the second trip since its probe returns 0 while the multiplier is not active.
    static const std::vector<Effect> effects = {
        {MenuScene::kGraphics, "sliderDistancia", 400, 1000,
         [] { return std::round(QENCONTROL::instance->cameraAtual->farClip / 100) * 100; }, 400, 1000},
        {MenuScene::kGraphics, "tgDistDinamica", 0, 1,
         [] { return float(QENCONTROL::instance->cameraAtual->farClip != QENCONTROL::distanciaVisivel); }, 0, 1},
        {MenuScene::kGraphics, "maxFPS", 60, 30, [] { return float(Time::frameCap()); }, 60, 30},
        {MenuScene::kGraphics, "maxFPS", 60, 30, [] { return Time::physicsStep(); }, 0.02f, 0.0334f},
        {MenuScene::kGraphics, "resolucao", 2, 3, [] { return Graphics::renderScale(); }, 0.5f, kUnchecked},
        {MenuScene::kGraphics, "otimizadorResolucaoDinamica", 0, 1,
         [] { return exists(findComponent<DynamicResolution>()); }, 0, 1},
        {MenuScene::kGraphics, "agua", 0, 2, [] { return float(findComponents<WaterBasicQEN>().size()); }, 0, 1},
        {MenuScene::kGraphics, "checaSombras", 1, 0,
         [] { return float(QENCONTROL::instance->lampadaSol->shadows != Light::Shadows::None); }, 1, 0},
        {MenuScene::kGraphics, "usarAntialiasing", 1, 0,
         [] { return float(findComponent<PostProcessing>()->antialiasing); }, 1, 0},
        {MenuScene::kGraphics, "usarParticulas", 1, 0, [] { return float(bus().animarFumacaEscapamento); }, 1, 0},
        {MenuScene::kGraphics, "usarReflexos", 1, 0, [] { return exists(bus().refProbe); }, 1, 0},
        {MenuScene::kGraphics, "arvores3D", 1, 0,
         [] { return float(findComponents<QenArvoreSubstituidor>().size() > 0); }, 1, 0},
        {MenuScene::kGraphics, "tgOtimizarLuzesDistantes", 1, 0,
         [] { return float(QENCONTROL::otimizarLuzesDistantes); }, 1, 0},

        {MenuScene::kExtras, "usarCorAmbienteDoCeu", 1, 0,
         [] { return float(environment().ambientMode == Environment::Ambient::Sky); }, 1, 0},
        {MenuScene::kExtras, "usarDetalhesExtras", 1, 0,
         [] {
             // One tile of details is enough; how many are loaded doesn't matter.
             return float(std::ranges::count_if(findComponents<QENTile>(),
                                                [](auto& tile) { return tile->ehCenaDeDetalhes; }) > 0);
         },
         1, 0},
        {MenuScene::kExtras, "usarAceleradorProgressivo", 1, 0,
         [] { return float(QenMobileControls::instance->objAceleradorDinamico->active()); }, 1, 0},
        {MenuScene::kExtras, "usarFreioProgressivo", 1, 0,
         [] { return float(QenMobileControls::instance->objFreioDinamico->active()); }, 1, 0},
        {MenuScene::kExtras, "suavizarAceleracao", 0, 1, [] { return float(QENCONTROL::suavizarAceleracao); }, 0, 1},
        {MenuScene::kExtras, "ativarColisao", 1, 0,
         [] {
             // One parked car with a collider gives 1. Without any parked cars the answer is 0 as
             // well, so the first trip needs some to be there.
             const auto parked = findObjects("Parked car");
             return float(std::ranges::any_of(parked, [](auto& car) { return bool(car->template get<Collider>()); }));
         },
         1, 0},
        {MenuScene::kExtras, "dropPassageiros", 1, 2, [] { return float(Traffic::tiposPassageirosAUsar); }, 1, 2},
        {MenuScene::kExtras, "dropEfeitos", 1, 0, [] { return float(findComponent<PostProcessing>()->enabled()); }, 1,
         0},

        {MenuScene::kExtras2, "tgUseTurboAudioSource", 1, 0,
         [] {
             // Counts just the optional turbo layers, as a bus may have other engine layers
             // whatever the setting.
             return float(std::ranges::count_if(findComponents<EngineSoundLayer>(),
                                                [](auto& layer) { return layer->isOptionalTurbo; }) > 0);
         },
         1, 0},
        {MenuScene::kExtras2, "tgUsarFreioSimplesBT5", 1, 0, [] { return float(!bus().usarMultiSomFreoPisada); }, 1, 0},
        {MenuScene::kExtras2, "tgESC", 0, 1, [] { return float(rig().stabilityControl.enabled); }, 0, 1},
        {MenuScene::kExtras2, "tgASR", 0, 1, [] { return float(rig().antiSpin.enabled); }, 0, 1},
        {MenuScene::kExtras2, "tgTCS", 0, 1, [] { return float(rig().tractionControl.enabled); }, 0, 1},
        {MenuScene::kExtras2, "tgABS", 0, 1, [] { return float(rig().antiLock.enabled); }, 0, 1},
        {MenuScene::kExtras2, "tgSteeringHelp", 0, 1,
         [] { return float(rig().steeringAid.helpMode != SteeringHelpMode::Disabled); }, 0, 1},
        {MenuScene::kExtras2, "sliderMultiplicadorFreio", 2, 0.5f,
         [] { return QENCONTROL::multiplicadorFreioVolanteAtivado ? QENCONTROL::multiplicadorFreioVolante : 0; }, 2, 0},

        {MenuScene::kSimulation, "sliderCarros", 30, 5, [] { return float(Traffic::maxCars); }, 30, 5},
        {MenuScene::kSimulation, "sliderPedestres", 20, 5, [] { return float(Traffic::maxPeds); }, 20, 5},
        {MenuScene::kSimulation, "sliderOnibus", 5, 1, [] { return float(Traffic::maxBuses); }, 5, 1},
        {MenuScene::kSimulation, "sliderPassageiros", 80, 10, [] { return QENCONTROL::porcentagemPassageiros; }, 0.8f,
         0.1f},
        {MenuScene::kSimulation, "sliderCarrosEst", 50, 20, [] { return QENCarParkPool::porcentagemParkedCars; }, 0.5f,
         0.2f},
        {MenuScene::kSimulation, "retrovisorEsq", 1, 0, [] { return float(bus().usarEspelhoEsq); }, 1, 0},
        {MenuScene::kSimulation, "retrovisorDir", 1, 0, [] { return float(bus().usarEspelhoDir); }, 1, 0},
        {MenuScene::kSimulation, "retrovisorMeio", 1, 0, [] { return float(bus().usarEspelhoMeio); }, 1, 0},
        {MenuScene::kSimulation, "onibusEstacionados", 1, 0,
         [] { return float(!findComponents<desativaBusaoEstacionado>().empty()); }, 1, 0},
        {MenuScene::kSimulation, "girarCameraComVolante", 1, 0, [] { return float(QENCONTROL::girarCamComOVolante); },
         1, 0},
        {MenuScene::kSimulation, "travaDasPortas", 0, 1, [] { return float(bus().temAnjoDaGuarda); }, 0, 1},
        {MenuScene::kSimulation, "cabecaMove", 0, 1,
         [] { return exists(bus().posicaoCamF1->parent()->parent()->get<RigidBody>()); }, 0, 1},
        {MenuScene::kSimulation, "trensNoCenario", 1, 0, [] { return exists(findObject("AITrains")); }, 1, 0},
        {MenuScene::kSimulation, "espelhosMaisQualidade", 1, 0, [] { return bus().distRenderEspelhoEsq; }, 150, 40},

        {MenuScene::kSound, "opSomAmbiente", 0, 1,
         [] { return float(findComponents<SomTerminal>().size() + findComponents<DesativaSomCenario>().size() > 0); },
         0, 1},
        {MenuScene::kSound, "opSomCarrosAI", 0, 1,
         [] { return float(findComponents<somCarroAleatorioTocaOuNao>().size() > 0); }, 0, 1},
        {MenuScene::kSound, "opSomBarulhosLataria", 0, 1, [] { return exists(bus().ASsomBarulhosCarroceria2); }, 0, 1},
        {MenuScene::kSound, "opSomParadaSolicitada", 0, 1, [] { return exists(bus().ASsomCampainha); }, 0, 1},
        {MenuScene::kSound, "opSomValidadorCatraca", 0, 1, [] { return exists(bus().ASsomValidador); }, 0, 1},
        {MenuScene::kSound, "opSomArDoFreio", 0, 1, [] { return exists(bus().ASsomFreioPisada); }, 0, 1},
        {MenuScene::kSound, "opSomPassMotorista", 1, 0, [] { return exists(findComponent<VozesPassageiros>()); }, 1, 0},
        {MenuScene::kSound, "opSomPassEntreSi", 0, 1, [] { return exists(bus().ASsomPassageirosConversando); }, 0, 1},

        {MenuScene::kVoices, "sliderSaudacoes", 7, 5, pauseOf(TipoDeFala::Saudacao), 7, kUnchecked},
        {MenuScene::kVoices, "sliderDespedidas", 8, 5, pauseOf(TipoDeFala::Despedida), 8, kUnchecked},
        {MenuScene::kVoices, "sliderPassouDoPonto", 9, 5, pauseOf(TipoDeFala::PassouDoPonto), 9, kUnchecked},
        {MenuScene::kVoices, "sliderVelocidadeAlta", 11, 5, pauseOf(TipoDeFala::VelocidadeAlta), 11, kUnchecked},
        {MenuScene::kVoices, "sliderVelocidadeBaixa", 12, 5, pauseOf(TipoDeFala::VelocidadeBaixa), 12, kUnchecked},
        {MenuScene::kVoices, "sliderReclamacoes", 13, 5, pauseOf(TipoDeFala::Reclamacoes), 13, kUnchecked},
        {MenuScene::kVoices, "sliderFreadas", 14, 5, pauseOf(TipoDeFala::FreadaBrusca), 14, kUnchecked},
    };
    return effects;
}

/// What the road edition locks.
const std::vector<Effect>& urbanEffects() {
    // Kept apart from the road rows because these need the flag to be off both while the pages are
    // filled in and during the trip.
    static const std::vector<Effect> effects = {
        {MenuScene::kExtras2, "tgUsarNovoAutomatico", 0, 1,
         [] { return float(bus().scriptCarroTipo == tipoControleCarro::Modular); }, 0, 1},
        {MenuScene::kExtras2, "tgCarregarTilesContinuamente", 0, 1,
         [] { return float(GerenciaTiles::carregarTilesContinuamente); }, 0, 1},
    };
    return effects;
}

} // namespace

class OptionEffectsTest : public MenuTest {
protected:
    // Opens the pages one after another, sets the widgets of the matching rows and goes back,
    // which stores the page. A new page in a table has to be added to this list too.
    void setWidgets(const std::vector<Effect>& effects, bool first) {
        for (const char* page : {MenuScene::kGraphics, MenuScene::kExtras, MenuScene::kExtras2, MenuScene::kSimulation,
                                 MenuScene::kSound, MenuScene::kVoices}) {
            open(page);
            for (const Effect& effect : effects)
                if (effect.page == page) give(effect.widget, first ? effect.first : effect.second);
            press("Voltar");
        }
    }

    // Sets the value through the widget, not the preference, so that the page's own storing is
    // tested as well. A name that isn't found fails the test and ends just this call; the other
    // rows are still set.
    static void give(const char* name, float value) {
        const Ref<Object> found = canvas().findDescendant(name);
        ASSERT_TRUE(found) << name;
        Object& widget = *found;
        // An object is asked for each kind of widget in turn, so the table needn't say which kind
        // it is.
        if (const auto toggle = widget.get<Toggle>()) toggle->setOn(value != 0);
        if (const auto slider = widget.get<Slider>()) slider->setValue(value);
        if (const auto list = widget.get<Dropdown>()) list->setIndex(int(value));
        // The cast comes before the text: 60 becomes "60", while the float itself would be written
        // as "60.000000".
        if (const auto field = widget.get<TextField>()) field->setText(std::to_string(int(value)));
    }

    void expectEffects(const std::vector<Effect>& effects, bool first) {
        for (const Effect& effect : effects) {
            const float expected = first ? effect.inFirst : effect.inSecond;
            // Skipped before the probe is called, since what it reads may not exist in this trip.
            if (std::isnan(expected)) continue;
            // The comparison allows for float rounding, as with 0.1 from a slider at 10. A failure
            // is noted and the remaining rows are still checked.
            EXPECT_FLOAT_EQ(effect.probe(), expected) << effect.widget << " in trip " << (first ? 1 : 2);
        }
    }
};

TEST_F(OptionEffectsTest, EveryWidgetShapesTheNextTrip) {
    // Stored before the first trip, because the rows on the progressive pedals look at objects on
    // the screen.
    QenPrefs::SetInt("tipoControleIdSalvo", int(tdsControles::setasNaTela)); // It has pedals on the screen.
    for (const bool road : {true, false}) {
        // Set before the pages open, as it decides which widgets are locked.
        QENCONTROL::ehRodoviario = road;
        const std::vector<Effect>& effects = road ? roadEffects() : urbanEffects();
        // The second round starts from the values stored by the first. A widget that had lost its
        // effect would therefore keep the old reading, and fail in one of the two trips.
        for (const bool first : {true, false}) {
            setWidgets(effects, first);
            tripFromTheMenu();
            expectEffects(effects, first);
        }
    }
    // The flag is static and outlives the test, so it is put back for those that follow.
    QENCONTROL::ehRodoviario = true;
}

} // namespace vantor
