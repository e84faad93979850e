/*
 * Checks how a scene start turns stored preferences into a placed and wired bus. The fixture
 * stores a bus and a start point name, a test alters them, and startScene then builds camera,
 * canvas and loader and lets two seconds pass. Results are read from those three and from the log,
 * so preferences and start points have to be set before startScene.
 */
#include "bus/QENControlesBus.h"
#include "content/buses/Buses.h"
#include "controls/QenMobileControls.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "core/QenPrefs.h"
#include "mods/CarregaBusNoInicio.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/ui/MessageBox.h"
#include "support/EngineTest.h"
#include "support/Ground.h"

namespace vantor {
namespace {

class BusLoader : public EngineTest {
protected:
    BusLoader() {
        registerBuses();
        addGround();
        QenPrefs::SetString("bus", "Nsenior");
        QenPrefs::SetString("entrypoint", "line");
        starts.addChild("DEFAULT", {-30, 0, 0});
        // Inactive, yet the bus is expected to start here, so a search that skips inactive
        // children would break the first test.
        starts.addChild("line", {50, 0, 20}, {0, 90, 0}).setActive(false);
    }

    // Also holds the tests to the wait screen's timing: up after 0.5 s and gone after 2 s, even
    // when the bus is unknown or the mod fails.
    void startScene() {
        buildWhole([&] {
            Object& view = Object::create("camera");
            view.setTag(kMainCameraTag);
            view.add<Camera>();
            camera = view.add<MouseOrbitCamera>();
            canvas = Object::create("canvas").add<QenMobileControls>();
            canvas->telaAguarde = canvas->object().addChild("wait screen");
            loader = Object::create("loader").add<CarregaBusNoInicio>();
            loader->mobileControls = canvas;
        });
        engine.advance(0.5f);
        EXPECT_TRUE(canvas->telaAguarde->active());
        engine.advance(1.5f);
        EXPECT_FALSE(canvas->telaAguarde->active());
    }

    Object& starts = Object::create("Entrypoints");
    Ref<MouseOrbitCamera> camera;
    Ref<QenMobileControls> canvas;
    Ref<CarregaBusNoInicio> loader;
};

TEST_F(BusLoader, WiresTheBusAndPlacesItAtItsLine) {
    QenPrefs::SetInt("letreiro", 3);
    startScene();
    EXPECT_LT(distance(loader->busJogavel->position(), Vec3(50, 0, 20)), 0.2f);
    EXPECT_NEAR(loader->busJogavel->euler().y, 90, 0.5f);
    EXPECT_LT(canvas->scriptControlesBus->distPercorrida, 1);
    EXPECT_EQ(QenPrefs::GetInt("letreiro", 0), -1);
    EXPECT_TRUE(canvas->scriptPortas && canvas->objMotoristaJogador && camera->PosicaoCamF2);
    camera->CameraF1();
    EXPECT_TRUE(camera->objBusaoCamF1->active() && !camera->objBusaoCamCompleto->active());
}

TEST_F(BusLoader, AnUnknownLineStartsAtTheDefaultAndTheMiddleMirrorDropsTheDriversModel) {
    QenPrefs::SetString("entrypoint", "no such line");
    QenPrefs::SetInt("retrovisorMeio", 1);
    startScene();
    EXPECT_NEAR(loader->busJogavel->position().x, -30, 0.2f);
    // The || inside EXPECT_FALSE demands that both are missing.
    EXPECT_FALSE(loader->busJogavel->findDescendant("meshF1") || camera->objBusaoCamCompleto);
}

TEST_F(BusLoader, AMapWithoutStartPointsSaysSo) {
    starts.destroyNow();
    startScene();
    EXPECT_TRUE(log.has("Faltou o entrypoint line"));
}

TEST_F(BusLoader, AStartPointOverNothingGivesTheTripUp) {
    QenPrefs::SetString("entrypoint", "beyond the edge");
    starts.addChild("beyond the edge", {5000, 0, 0});
    startScene();
    EXPECT_TRUE(log.has("There is no ground under the start point beyond the edge"));
    EXPECT_TRUE(findComponents<MessageBox>().back()->text().starts_with("The start of this line could not be loaded."));
    // The start point lies at x = 5000, so staying below 4000 shows that the bus was not moved
    // there.
    EXPECT_LT(loader->busJogavel->position().x, 4000);
}

TEST_F(BusLoader, AnUnknownBusIsReportedAndTheWaitEnds) {
    QenPrefs::SetString("bus", "no such bus");
    startScene();
    EXPECT_TRUE(log.has("ERRO GRAVE AO CARREGAR O MOD!") && log.has("Ops, falhou o carregamento do bus"));
}

TEST_F(BusLoader, AFailedModCanBeReloadedButNotTwiceAtOnce) {
    QenPrefs::SetInt("usarModBus", 1);
    startScene();
    loader->RecarregaBusaoAtualAgora();
    loader->RecarregaBusaoAtualAgora();
    engine.advance(2);
    // One failure comes from startScene and one from the first reload; a second reload accepted at
    // the same time would make it three.
    EXPECT_EQ(log.count("ERRO GRAVE AO CARREGAR O MOD!"), 2);
}

} // namespace
} // namespace vantor
