/*
 * Works the trip's canvas as a player would, with keys, clicks and sliders, and checks what is
 * shown, what reaches the bus and what is stored. Stored preferences are both input and output:
 * tests set them before startTrip, since the HUD picks them up as it loads, and read them back
 * after the clicks. Panels, the console and the pause share one screen and one time scale, so many
 * tests are about which of them gives way to which.
 */
#include "controls/HudTest.h"
#include "controls/QenCanvasPC.h"
#include "core/QENCONTROL.h"
#include "platform/audio/Audio.h"
#include "platform/files/Files.h"
#include "platform/files/Text.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Widgets.h"

namespace vantor {
namespace {

using ControlCanvas = HudTest;

TEST_F(ControlCanvas, PauseFirstClosesWhatIsOpenAndNeverOutlivesTheTrip) {
    startTrip();
    type(Key::F1);
    // With the controls panel open, Escape is spent on closing it and the game runs on. The
    // console behaves the same with the pause button below, so only the later Escape really
    // pauses.
    type(Key::Escape);
    EXPECT_FALSE(shown("objDropControles"));
    type(Key::Pause);
    click("Pausar");
    EXPECT_FALSE(QenCanvasPC::consoleAtivo);
    EXPECT_EQ(Time::scale(), 1);
    frames(1);
    type(Key::Escape);
    EXPECT_EQ(Time::scale(), 0);
    click("Home");
    frames(2);
    EXPECT_EQ(Scenes::mainName(), "Menu");
    // The time scale is global and survives the load, so leaving a paused trip without restoring
    // it would freeze the menu.
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(ControlCanvas, NoPauseKeyHoldsTheLoadBack) {
    for (const bool byPad : {false, true}) {
        // Uses loadTrip because startTrip would return only after the wait screen has gone, and
        // the key has to arrive while it is up.
        loadTrip();
        while (!shown("canvasAguardeCarregarBusao")) frames(1);
        if (byPad) {
            Input::Feed::action("Pause", true);
            frames(1);
            // The action is released and given a frame, so that the pad's press is one complete
            // stroke like the one type makes.
            Input::Feed::action("Pause", false);
            frames(1);
        } else {
            type(Key::Escape);
        }
        EXPECT_EQ(Time::scale(), 1) << byPad;
        engine.advance(5);
        EXPECT_FALSE(shown("canvasAguardeCarregarBusao")) << byPad;
    }
}

TEST_F(ControlCanvas, EverySliderHoldsItsDefaultAndStoresItsChange) {
    QenPrefs::SetFloat("volume", 0.4f);
    startTrip();
    EXPECT_EQ(Audio::masterVolume(), 0.4f);
    type(Key::F1);
    click("Tilt");
    click("sldLerpSpeed");
    type(Key::F1);
    // The lerp speed is the slider clicked above, so its row holds the changed value; the other
    // rows must hold their defaults without having been touched.
    const std::pair<const char*, float> stored[] = {{"ctrlTiltMaxTiltDeviceAngle", 2.529f},
                                                    {"ctrlTiltDeadZone", 0.017f},
                                                    {"ctrlTiltLerpSpeed", 15.5f},
                                                    {"ctrlTiltMaxTargetAngle", 90},
                                                    {"ctrlVolanteMaxSteeringAngle", 360},
                                                    {"ctrlVolanteWheelReleaseSpeed", 200},
                                                    {"sensibilidadeSetas", 15},
                                                    {"sensibilidadeTeclado", 0.25f},
                                                    {"sensibilidadeTecladoCenter", 0.25f},
                                                    {"rotacaoSol", 120.9f},
                                                    {"intensidadeIluminacao", 1.2f}};
    // The tolerance is one percent of the value, 3.6 for 360 and 0.00017 for 0.017. A key that was
    // never stored reads as 0 and falls outside it, as no expected value is 0.
    for (const auto& [key, value] : stored) EXPECT_NEAR(QenPrefs::GetFloat(key, 0), value, value / 100) << key;
    EXPECT_TRUE(contains(*Files::read(data.path() + "/settings.txt"), "ctrlTiltLerpSpeed"));
}

TEST_F(ControlCanvas, EveryControlOfEveryPanelCanBeReached) {
    startTrip();
    // Each path is clicked from the state that the path before it left, so the order matters:
    // CorOK is there to leave the colour panel that the row above opened. The empty path checks
    // the HUD as it first appears.
    const std::vector<std::vector<const char*>> paths = {{},
                                                         {"Funcoes"},
                                                         {"AjusteBanco"},
                                                         {"Extras"},
                                                         {"Terrain Settings"},
                                                         {"Salvar"},
                                                         {"Extras", "ajusteCor"},
                                                         {"CorOK", "CameraLivre"}};
    for (const auto& path : paths) {
        for (const char* step : path) click(step);
        frames(1);
        // The main controls are the area to check unless one of the extra panels is open; if
        // several are, the last in the list is taken.
        Ref<Object> area = canvas().desativarAoPausar;
        for (const auto& panel : canvas().tdsTelasExtras)
            if (panel->activeSelf()) area = panel;
        // The position is thrown away; the call is made only to have each control located on the
        // screen.
        for (const auto& control : area->getAllInChildren<Control>()) whereIs(control->object().name());
        // The seat panel has its own OK, and has to be closed before the next path can start from
        // the HUD.
        if (shown("grupoBotoesPosicaoBancoMotorista")) click("OK");
    }
}

TEST_F(ControlCanvas, ButtonsWorkTheBusAndShowOnlyItsDoors) {
    startTrip();
    for (const char* button : {"FarolBaixo", "PiscaAlerta", "Funcoes", "Wipers", "Interior lights"}) click(button);
    EXPECT_TRUE(bus().farolBaixoAceso && bus().piscaAlertaAtivado && bus().limpadoresAtivados &&
                bus().luzInterna3Ativada);
    EXPECT_TRUE(shown("PortaDir2") && shown("PortaEsq1"));
    // buildBus declares two doors on the right and one on the left, so the buttons for any higher
    // number must stay hidden.
    EXPECT_FALSE(shown("PortaDir3") || shown("PortaDir4") || shown("PortaEsq2"));
}

TEST_F(ControlCanvas, WithoutABusEveryButtonIsHarmless) {
    startTrip();
    canvas().ClicouFreeCameraLivre();
    busObject().destroyNow();
    // Inactive buttons are included, so those of closed panels are clicked too, in whatever order
    // they are found. The frames that follow give work put off by a click the chance to run
    // without a bus.
    for (const auto& button : findComponents<Button>(Include::Inactive)) button->click();
    frames(3);
}

TEST_F(ControlCanvas, SignsStepFromAutomaticAndOnlyTheFirstTenGetFolders) {
    startTrip();
    type(Key::Minus);
    // Automatic is stored as -1 and is the lowest choice, so stepping back from it stays there.
    // The fallback of 0 makes the check fail if nothing was stored.
    EXPECT_EQ(QenPrefs::GetInt("letreiro", 0), -1);
    for (int i = 0; i < 11; ++i) type(Key::Equals);
    EXPECT_EQ(QenPrefs::GetInt("letreiro", 0), 10);
    // Eleven steps up from -1 end at 10, which passes through eleven signs, 0 to 10. The last one
    // works as a choice but gets no folder.
    EXPECT_EQ(Files::listFolders(data.path() + "/dest").size(), 10u);
}

TEST_F(ControlCanvas, TheReportCountsEveryComplaintInTheChosenLanguage) {
    QenPrefs::SetString("idioma", "es-ES");
    startTrip();
    bus().reclamacaoBatidaCarros = 117;
    bus().reclamacaoFreada = 3;
    click("Extras");
    click("Relatório da viagem");
    const std::string text = findComponent<MessageBox>()->text();
    // 117 and 3 make 120 complaints, more than a percentage can lose, and the report must stop at
    // 0% instead of going negative.
    EXPECT_TRUE(contains(text, "Satisfação dos passageiros: 0%\n\nNão atendeu parada: 0\nFreagem forçada: 3\n"))
        << text;
}

TEST_F(ControlCanvas, TerrainSlidersActOnlyWhenApplied) {
    startTrip();
    auto& terrain = Object::create("Terreno").add<Terrain>();
    canvas().TerrOpcoesMostrar();
    canvas().uTerrPixelError->setValue(50);
    EXPECT_EQ(canvas().tuTerrPixelError->text, "50");
    // Moving the slider changes only its own label; the terrain keeps its 5 until the values are
    // applied.
    EXPECT_EQ(terrain.options().pixelError, 5);
    click("Reset Previous");
    EXPECT_EQ(canvas().uTerrPixelError->value(), 5);
    // 40 differs from both the original 5 and the discarded 50, so finding it below proves that it
    // came through Apply.
    canvas().uTerrPixelError->setValue(40);
    click("Apply and Save");
    EXPECT_EQ(terrain.options().pixelError, 40);
    EXPECT_EQ(QenPrefs::GetInt("terrPixelError", 0), 40);
}

TEST_F(ControlCanvas, TheInterfaceCycleHidesTheMapAndBringsItBack) {
    startTrip();
    hold(Key::LeftCtrl);
    // The steps are dimmed, hidden, then full again. The map goes only with the hidden step, not
    // with the dimmed one.
    for (const auto& [alpha, map] : {std::pair{0.15f, true}, {0.0f, false}, {1.0f, true}}) {
        type(Key::Space);
        EXPECT_EQ(canvas().botoesDaUI.front()->alpha, alpha);
        EXPECT_EQ(shown("objMapaGPS"), map);
    }
}

/// As the player sees it: 0 where it is not drawn at all.
float drawnOpacity(std::string_view name) {
    float opacity = 0;
    UiTree::visit([&](Widget& widget, const UiFrame& frame) {
        // Takes the opacity of the frame, which is what the widget is drawn with, not the alpha
        // set on the widget itself. If several widgets share the name, the last one visited
        // counts.
        if (widget.object().name() == name) opacity = frame.opacity;
    });
    return opacity;
}

TEST_F(ControlCanvas, TheSpeedAndFrameRateStayThroughTheInterfaceCycleUnlessTheirSettingSaysOtherwise) {
    const struct {
        std::optional<int> stored;
        // One opacity for each press of the cycle: dimmed, hidden, full. With nothing stored the
        // display ignores the cycle, with 1 it disappears in the hidden step, and with 0 it is
        // never drawn.
        std::vector<float> opacities;
    } cases[] = {{std::nullopt, {1, 1, 1}}, {1, {1, 0, 1}}, {0, {0, 0, 0}}};
    Scenes::add("Nada", [] {});
    for (const auto& [stored, opacities] : cases) {
        Scenes::load("Nada"); // The display of the last trip stores its switch as it goes.
        frames(1);
        // Must come after the unload, or the old display would write the key back and the first
        // case would not run with it unset.
        QenPrefs::DeleteKey("mostrarFPSNovo");
        if (stored) QenPrefs::SetInt("mostrarFPSNovo", *stored);
        startTrip();
        hold(Key::LeftCtrl);
        for (const float opacity : opacities) {
            type(Key::Space);
            frames(2);
            EXPECT_EQ(drawnOpacity("Velocimetro"), opacity) << stored.value_or(-1);
        }
        hold(Key::LeftCtrl, false);
    }
}

TEST_F(ControlCanvas, TheOverlayShowsWhileAltIsHeldAndStoresTheCrossedIds) {
    startTrip();
    hold(Key::LeftAlt);
    for (const auto& [item, id] : {std::pair{"Mouse", 5}, {"Numeric Keypad", 6}}) {
        click("PCControles");
        click(item);
        EXPECT_EQ(QenPrefs::GetInt("tipoControleIdSalvo", 0), id);
    }
    EXPECT_EQ(QenMobileControls::tipoControleEscolhido, tdsControles::tecladoNumerico);
    click("Your Bus");
    // Letting go and pressing again must reopen the overlay at its top menu, not in the submenu
    // that was left open.
    hold(Key::LeftAlt, false);
    hold(Key::LeftAlt);
    EXPECT_TRUE(shown("MenuPC"));
    EXPECT_FALSE(shown("menuAjustesBusao"));
}

TEST_F(ControlCanvas, TheSavegamePanelOpensOverTheConsole) {
    startTrip();
    type(Key::Pause);
    ASSERT_TRUE(QenCanvasPC::consoleAtivo);
    hold(Key::LeftAlt);
    type(Key::S);
    // The panel has to stay once Alt is up, although Alt is what opened the overlay.
    hold(Key::LeftAlt, false);
    EXPECT_TRUE(Ui::locate("Slot1"));
}

TEST_F(ControlCanvas, SavingCompletesWhilePaused) {
    startTrip(Rig::Automatic, true);
    type(Key::Escape);
    click("Save / load");
    click("Slot3");
    // The pause holds the time scale at 0, so a save that waited on scaled time would never
    // finish; a few frames must be enough.
    frames(5);
    EXPECT_TRUE(Files::isFile(data.path() + "/savegames/3.txt"));
}

} // namespace

} // namespace vantor
