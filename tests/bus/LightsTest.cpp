/*
 * Works the light switches and compares lamp materials with the expected brightness, along with
 * the sounds and objects tied to them. The first tests use a loaded bus, whose lamps show their
 * state by emission colour at half or full strength. The last one builds the example buses and
 * checks an older controller that swaps shaders instead. Time is advanced after a switch, since
 * lamps are not read in the same instant.
 */
#include "bus/legacy/QENControlesBusLegacyShader.h"
#include "content/buses/BusExamples.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Find.h"
#include "support/BusTest.h"

namespace vantor {
namespace {

using Lights = BusTest;

TEST_F(Lights, PowerDimsThePanelAndTheLowBeamBrightensItAndLightsTheTail) {
    loadReadyToGo("PAR1200");
    EXPECT_EQ(bus->texPainelAceso.material[F1]->emissionColor, BusLamps::corMeio);
    tap("Low Beam");
    engine.advance(0.6f);
    EXPECT_EQ(bus->texPainelAceso.material[F1]->emissionColor, BusLamps::corBranco);
    // The tail lamp has two levels: the low beam gives the middle colour and the brake raises it
    // to white. The second brake lamp has no such middle state and stays dark until the pedal is
    // pressed.
    EXPECT_EQ(bus->texObjSetasFreio.material[Completo]->emissionColor, BusLamps::corMeio);
    EXPECT_FALSE(glows(bus->texObjSetasFreio2));
    drive(0, 1, 0, 0.6f);
    EXPECT_EQ(bus->texObjSetasFreio.material[Completo]->emissionColor, BusLamps::corBranco);
    EXPECT_TRUE(glows(bus->texObjSetasFreio2));
}

TEST_F(Lights, NothingGlowsWithoutPowerAndTheSwitchesStayOffWhenItReturns) {
    loadReadyToGo("PAR1200");
    for (const char* action : {"Low Beam", "High Beam", "Internal Lights 1", "Emergency Lights", "Handbrake"})
        tap(action);
    bus->LigaParadaSolicitada(true);
    tap("Turn on Electric");
    engine.advance(0.6f);
    // Walks the lamp table through member pointers, so a lamp added there is covered too. Rows
    // without a name are reported by their code.
    for (const BusLampName& row : kBusLampNames)
        EXPECT_FALSE(glows(*bus.*row.lamp)) << (row.name ? row.name : row.code);
    EXPECT_FALSE(bus->objluzFarolBaixo[Completo]->active());
    // Cutting the power here leaves the engine running, unlike on the classic bus in the driving
    // tests.
    EXPECT_TRUE(bus->motorLigado);

    tap("Turn on Electric");
    engine.advance(0.6f);
    // The low beam was on before the cut and must not come back by itself. The handbrake lamp
    // does, because it reports a brake that is still applied.
    EXPECT_FALSE(glows(bus->texObjLuzFarolBaixo));
    EXPECT_TRUE(glows(bus->texPaiFreioMaoLuz));
    EXPECT_EQ(bus->multiBtLuz1->sharedMaterial()->emissionColor, BusLamps::corBranco);
}

TEST_F(Lights, ABlinkerFlashesEndsTheHazardLightsAndCancelsOnlyPastTheCentre) {
    loadReadyToGo("PAR1200");
    tap("Emergency Lights");
    tap("Right Blinker");
    EXPECT_FALSE(bus->piscaAlertaAtivado);
    int litFrames = 0;
    // Half of the 490 frames should be lit, hence 245 with some slack for where the flashing
    // starts. The left side must not light even once, as the hazard lights have ended.
    for (int frame = 0; frame < 490; ++frame) {
        frames(1);
        litFrames += glows(bus->texObjSetasD);
        ASSERT_FALSE(glows(bus->texObjSetasE));
    }
    EXPECT_NEAR(litFrames, 245, 15);
    EXPECT_TRUE(bus->trgSetaDireita->active());
    EXPECT_TRUE(shown(bus->chaveSetaABLKXONR[0]));

    drive(0, 1, 0.3f, 0.6f);
    // Coming back to the centre is not enough to cancel. Only the later swing from 0.3 to -0.1,
    // past the centre, switches the blinker off. The brake stays down so the bus does not wander.
    drive(0, 1, 0, 0.6f);
    EXPECT_TRUE(bus->setaDireitaAtivada);
    drive(0, 1, 0.3f, 0.6f);
    drive(0, 1, -0.1f, 0.6f);
    EXPECT_FALSE(bus->setaDireitaAtivada || glows(bus->texObjSetasD) || bus->trgSetaDireita->active());
}

TEST_F(Lights, ReverseLightsTheRearSectionAndBeeps) {
    loadReadyToGo("tgv");
    bus->ClicouMarchaR();
    drive(0.5f, 0, 0, 3);
    // T1 picks the material of the rear section.
    EXPECT_TRUE(glows(bus->texObjSetasRe, T1));
    EXPECT_TRUE(bus->ASsomDeRe->isPlaying());
    EXPECT_LT(bus->object().position().z, -0.5f);
}

TEST_F(Lights, TheOlderControllerSwapsShadersLoopsItsTickAndLeavesLampsLitWithoutPower) {
    buildWhole([] { addBusExamples(Object::create("examples")); });
    const auto twin = findComponent<QENControlesBusLegacyShader>();
    // Here a lit lamp is one whose material uses the SelfLit shader, so the emission colour used
    // above would not tell.
    const auto lit = [](const BusLamp& lamp) { return lamp.material[Completo]->shader == Shader::SelfLit; };
    engine.advance(1);
    tap("Turn on Electric");
    EXPECT_FALSE(lit(twin->texPainelAceso));
    for (const char* action : {"Low Beam", "Left Blinker", "Air Conditioning"}) tap(action);
    engine.advance(3);
    EXPECT_TRUE(lit(twin->texPainelAceso) && lit(twin->texObjSetasFreio2));
    EXPECT_TRUE(twin->ASsomDasSetas->isPlaying() && twin->ASsomArCondicionado1->isPlaying());

    // The second tap cuts the power: both loops stop, yet the low beam keeps its lit shader.
    tap("Turn on Electric");
    EXPECT_TRUE(lit(twin->texObjLuzFarolBaixo));
    EXPECT_FALSE(twin->ASsomDasSetas->isPlaying() || twin->ASsomArCondicionado1->isPlaying());
    // Nobody drove, so the bus must still be where it was built and the trailer upright, within
    // about 8 degrees.
    EXPECT_LT(length(twin->object().position()), 0.3f);
    EXPECT_GT(findObject("luggage trailer")->up().y, 0.99f);
}

} // namespace
} // namespace vantor
