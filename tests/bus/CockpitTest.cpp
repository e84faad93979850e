/*
 * Works the cab as a driver would: switches clicked through a camera at the driver's eye, gauges
 * read while driving, wipers, seat, mirrors and air conditioning. Input is fed or a handler
 * called, frames are run, and then the bus's fields and the renderers shown are compared. State
 * that outlives a load sits in QenPrefs, partly under keys that start with the bus's code, and in
 * statics of QENCONTROL; some tests load a bus again, or another in between, to see what is kept.
 * Settings have to be in place before the load that reads them.
 */
#include <algorithm>

#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/dotmatrix/DotMatrix.h"
#include "support/BusTest.h"

namespace vantor {
namespace {

class Cockpit : public BusTest {
protected:
    // The camera member exists by the time this body runs, since members are set up first. The tag
    // makes it the main camera, and the flag says the view is from inside the cab.
    Cockpit() {
        camera.object().setTag(kMainCameraTag);
        QENCONTROL::ehCameraInterna = true;
    }

    // Aims at the middle of the part as the camera sees it, so the camera must be in place first.
    // Press and release get a frame each; within a single frame the press could be over before
    // anything looked at it.
    void click(const Ref<Renderer>& part) {
        Input::Feed::mouseMove(Vec2(camera.worldToScreen(part->worldBounds().center())));
        Input::Feed::key(Key::MouseLeft, true);
        frames(1);
        Input::Feed::key(Key::MouseLeft, false);
        frames(1);
    }

    static int frameShown(const Renderers& frames) {
        EXPECT_EQ(std::ranges::count_if(frames, shown), 1);
        return int(std::ranges::find_if(frames, shown) - frames.begin());
    }

    Camera& camera = Object::create("camera").add<Camera>();
};

TEST_F(Cockpit, EverySwitchTakesAClickFromTheDriversSeatAtSpeed) {
    loadReadyToGo("PAR1200");
    // As a child of the driver's eye the camera moves with the bus; left in the world it would
    // soon be far behind at 60 km/h.
    camera.object().setParentKeepingLocalPose(bus->posicaoCamF1);
    accelerateTo(60);
    click(bus->btABLB.off);
    EXPECT_FALSE(bus->farolBaixoAceso) << "a click needs a modifier key or the dashboard's camera";

    QENCONTROL::apertandoAlt = true;
    for (const auto& row : bus->twoStateButtons()) {
        if (!row.button.animar || row.code == "AR1") continue;
        click(row.button.off);
        // The rows are made before the clicks, so row.state has to refer to the bus's own flag to
        // show the change.
        EXPECT_TRUE(row.state && shown(row.button.on) && !shown(row.button.off)) << row.code;
    }
    click(bus->multiBtLuz2);
    EXPECT_FALSE(bus->luzInterna2Ativada);
    click(bus->cambioAAUNXOFF);
    frames(3);
    EXPECT_EQ(bus->NDR, kGearN);
    click(bus->parasolASU.off[0]);
    EXPECT_TRUE(bus->parasolASU.open);
}

TEST_F(Cockpit, AllThreeKindsOfSpeedometerAgreeWithTheDial) {
    // 249 degrees for 120 km/h is 2.075 per km/h, so 40 km/h stands at 83 degrees and 70 km/h at
    // about 145.
    constexpr float kDegreesPerKmh = 249.0f / 120;
    const auto turnOf = [](const Ref<Object>& needle) { return needle->localEuler().z; };
    loadReadyToGo("PAR1200");
    accelerateTo(40);
    EXPECT_NEAR(turnOf(bus->PNSPD.transform), bus->speedkmh * kDegreesPerKmh, 0.5f);
    loadReadyToGo("ID770");
    accelerateTo(70);
    EXPECT_NEAR(turnOf(bus->pntVelocidade.object[F1]), bus->speedkmh * kDegreesPerKmh, 0.5f);
    loadReadyToGo("visstaHI");
    accelerateTo(40);
    EXPECT_EQ(frameShown(bus->ponteirosVelocidadePPSD), roundToInt(bus->speedkmh));

    // The frame's index is the speed in whole km/h, so about 40 is now past the end of a list of
    // 20, and one of its renderers is gone. The last frame has to stand in, and the destroyed one
    // must not stop the gauge.
    bus->ponteirosVelocidadePPSD.resize(20);
    bus->ponteirosVelocidadePPSD[3]->object().destroyNow();
    frames(1);
    EXPECT_TRUE(shown(bus->ponteirosVelocidadePPSD.back()));
}

TEST_F(Cockpit, WipersSweepInASecondClearTheRainAndStopWhereTheyAre) {
    QENCONTROL::TahChovendo = true;
    loadReadyToGo("zok");
    EXPECT_TRUE(shown(bus->vidroChuvaLimpoZTWC[0]));
    bus->ClicouLimpadores();
    engine.advance(1);
    EXPECT_EQ(frameShown(bus->limpadoresAWIP), bus->qtdeLimpadoresAnimados - 1);
    EXPECT_TRUE(!shown(bus->vidroChuvaLimpoZTWC[0]) && shown(bus->vidroChuvaSmpMolhadaZTWN[0]));
    // The sweep goes out in the first second; half a second later it is about halfway back, where
    // the second click has to leave it.
    engine.advance(0.5f);
    bus->ClicouLimpadores();
    engine.advance(1);
    EXPECT_NEAR(frameShown(bus->limpadoresAWIP), bus->qtdeLimpadoresAnimados / 2, 1);
}

TEST_F(Cockpit, PartsKeepTheirStateAndTheLightModeShowsThemClosed) {
    load("zok");
    tap("Open Driver Window");
    tap("Parasol");
    load("zok");
    EXPECT_TRUE(shown(bus->janelasAWD.on[0]) && shown(bus->parasolASU.on[0]) && shown(bus->janelasAWBK.off[0]));
    EXPECT_TRUE(QENCONTROL::janelaMotoristaJogadorAberta);

    QENCONTROL::usarBusLite = true;
    loadReadyToGo("zok");
    tap("Low Beam");
    EXPECT_TRUE(shown(bus->janelasAWD.off[0]) && shown(bus->parasolASU.off[0]) && shown(bus->chaveAKEYOFF[0]));
    EXPECT_TRUE(shown(bus->btABLB.off) && !shown(bus->btABLB.on) && !shown(bus->janelasAWD.on[0]));
    EXPECT_TRUE(bus->parentRodaE1->findChild("WLL1")->active() && !bus->parentRodaE1->findChild("WL1")->active());
    unload();
    // The fallbacks are the opposite of what is expected, 1 for 0 and 0 for 1, so a key that was
    // never written fails the check.
    EXPECT_EQ(QenPrefs::GetInt("zok_AWDopen", 1), 0);
    EXPECT_EQ(QenPrefs::GetInt("zok_AEM1open", 0), 1);
}

TEST_F(Cockpit, TheSeatIsStoredForEachBus) {
    load("zok");
    for (int i = 0; i < 3; ++i) bus->SetBancoLados(-1);
    for (int i = 0; i < 60; ++i) bus->SetBancoGiroHoriozntal(-1);
    bus->SalvaBancoPosicoes();
    load("vip2");
    EXPECT_EQ(bus->containerCamF1->localPosition(), Vec3());
    load("zok");
    // Three steps to the side make 0.15 m, so a step is 0.05 m.
    EXPECT_NEAR(bus->containerCamF1->localPosition().x, -0.15f, 1e-4f);
    EXPECT_NEAR(bus->containerCamF1->localEuler().y, 29, 0.1f);
    bus->ResetBancoPosicoes();
    EXPECT_EQ(QenPrefs::GetFloat("zok_posX", 1), 0);
}

TEST_F(Cockpit, ASettingThatWouldSpoilTheViewTakesItsDefaultWithALineAndAGoodOneIsKept) {
    const struct {
        const char* key;
        const char* value;
        float cabView, chaseView, seatX, nearClip;
        std::string_view line; ///< Empty for none.
    } cases[] = {
        {"zok_fovInt", "1e30", 60, 52, 0, 0.3f,
         "zok_fovInt=1e30: not a number from 1 to 179 degrees; 60 serves instead"},
        {"zok_fovExt", "0", 60, 52, 0, 0.3f, "zok_fovExt=0: not a number from 1 to 179 degrees; 52 serves instead"},
        {"zok_fovInt", "179", 179, 52, 0, 0.3f, ""},
        {"zok_fovExt", "20", 60, 20, 0, 0.3f, ""},
        {"zok_posX", "-1e30", 60, 52, 0, 0.3f, "zok_posX=-1e30: not a number from -100 to 100 m; 0 serves instead"},
        {"zok_posX", "-0.15", 60, 52, -0.15f, 0.3f, ""},
        {"camera_near_clip_plane", "2147483647", 60, 52, 0, 0.3f,
         "camera_near_clip_plane=2147483647: not a number from 0.01 to 5 m; 0.3 serves instead"},
        {"camera_near_clip_plane", "0.05", 60, 52, 0, 0.05f, ""},
    };
    // The folder is whichever the settings were first read from.
    const std::string leftOut = "/settings.txt: ";
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}={}", each.key, each.value));
        QenPrefs::DeleteAll();
        QenPrefs::SetString(each.key, each.value);
        const int linesBefore = log.count("Number left out: ");
        load("zok");
        Object& view = Object::create("view");
        view.add<Camera>();
        view.add<QENCONTROL>();
        EXPECT_EQ(QENCONTROL::tempFOVinterior, each.cabView);
        EXPECT_EQ(QENCONTROL::tempFOVexterior, each.chaseView);
        EXPECT_NEAR(bus->containerCamF1->localPosition().x, each.seatX, 1e-6f);
        EXPECT_EQ(view.get<Camera>()->nearClip, each.nearClip);
        // The log runs on across the rows, hence the difference. A bad value gets one line, a good
        // one none.
        EXPECT_EQ(log.count("Number left out: ") - linesBefore, each.line.empty() ? 0 : 1);
        if (!each.line.empty()) {
            EXPECT_EQ(log.count(leftOut + std::string(each.line)), 1);
        }
        view.destroy();
        // destroy leaves the object until a frame runs, so this clears the camera and QENCONTROL
        // away before the next row makes its own.
        frames(1);
    }
}

TEST_F(Cockpit, BothMirrorsAreInTheDriversViewAndRestOutsideIt) {
    QenPrefs::SetInt("retrovisorEsq", 1);
    QenPrefs::SetInt("retrovisorDir", 1);
    for (const char* code : {"PAR1200", "Nsenior", "zok", "Mi2M"}) {
        camera.object().setParent(nullptr);
        load(code);
        camera.object().setPose(bus->posicaoCamF1->position(), bus->posicaoCamF1->rotation());
        frames(1);
        EXPECT_TRUE(bus->camEspEsq->active() && bus->camEspDir->active() && !bus->camEspMeio->active()) << code;
    }
    QENCONTROL::ehCameraInterna = false;
    frames(1);
    EXPECT_FALSE(bus->camEspEsq->active());
}

TEST_F(Cockpit, TheAirConditioningCoolsToItsTargetAndShowsEachFanLevel) {
    QENCONTROL::temperaturaExterna = 25;
    loadReadyToGo("PAR1200");
    // The display's object can be switched off, as the last check shows, so inactive objects are
    // searched too.
    const auto display = bus->object().getInChildren<DotMatrix>(Include::Inactive);
    for (const char* expected : {"u1", "u2"}) {
        bus->ClicouArCondicionadoVentilador();
        frames(2);
        EXPECT_EQ(display->text(), expected);
    }
    engine.advance(100);
    EXPECT_NEAR(bus->temperaturaInterna, 25.99f, 0.02f);
    EXPECT_EQ(display->text(), "25");
    for (int i = 0; i < 20; ++i) bus->ClicouArCondicionadoTemperaturaDown();
    frames(2);
    EXPECT_EQ(display->text(), "15");
    tap("Turn on Electric");
    EXPECT_FALSE(display->object().active());
}

} // namespace
} // namespace vantor
