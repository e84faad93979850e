/*
 * Changes the line during a trip, on a fixed map and on a tiled one, and checks that bus, route,
 * tiles and sign all follow. The fixture's choose picks a line through the panel and waits;
 * expectDrivable then checks that loading is over and really drives the bus. Tests repeat this
 * pair, because a change that leaves something behind often shows only in the next one.
 */
#include "controls/HudTest.h"
#include "controls/gps/LineRendererGPS.h"
#include "mods/CarregaBusNoInicio.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "world/tiles/FloatingOrigin.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {
namespace {

class LineChange : public HudTest {
protected:
    void choose(const char* line) {
        // The panel may still be open from an earlier choice, so the button is clicked only when
        // its group is hidden.
        if (!shown("grupoBotoesExtras")) click("Extras");
        click("dropEntrypoints");
        click(line);
        engine.advance(2);
    }

    void expectDrivable() {
        EXPECT_FALSE(shown("canvasAguardeCarregarBusao"));
        // A tile still loading would mean that the ground under the bus is not settled, so this
        // comes before driving.
        EXPECT_EQ(GerenciaTiles::contadorCenasCarregando, 0);
        selectDrive();
        hold(Key::Up);
        engine.advance(3);
        hold(Key::Up, false);
        EXPECT_GT(bus().speedkmh, 5);
        // The ground is at 0; a bus that lost its tile would have fallen well below it by now.
        EXPECT_NEAR(busObject().position().y, 0, 0.5f);
    }
};

TEST_F(LineChange, OnAFixedMapTheBusAndTheRouteFollowAtOnce) {
    startTrip();
    canvas().ConfiguraNovaLinha("Nenhuma");
    // The name matches no line, so the request must leave the stored start point alone.
    EXPECT_EQ(QenPrefs::GetString("entrypoint", ""), "Norte");
    choose("Sul");
    EXPECT_NEAR(busObject().position().x, 100, 1);
    // The bus has just been moved 100 units, which must not count as distance driven.
    EXPECT_LT(bus().distPercorrida, 5);
    EXPECT_FALSE(shown("Rotas/Norte"));
    engine.advance(1);
    EXPECT_EQ(findObject("Rotas/Sul")->get<LineRendererGPS>()->linha->pointCount(), 2);
    expectDrivable();
}

TEST_F(LineChange, OnATiledMapEveryChangeLeavesADrivableBus) {
    startTrip(Rig::Automatic, true);
    // "Norte" twice covers choosing the current line again. "Perdida" has a tile without a start
    // point, so the bus is expected at 0, and "Sul" after it shows that the failure does no
    // lasting harm.
    for (const auto& [line, x] : {std::pair{"Sul", 100}, {"Norte", 0}, {"Norte", 0}, {"Perdida", 0}, {"Sul", 100}}) {
        choose(line);
        EXPECT_NEAR(busObject().position().x, x, 1) << line;
        // Exactly one tile may remain: more would mean that old ones pile up, none that the bus
        // has no ground.
        EXPECT_EQ(GerenciaTiles::listaDeCenas.size(), 1u);
        EXPECT_TRUE(findComponent<FloatingOrigin>()->enabled());
        expectDrivable();
    }
    EXPECT_TRUE(log.has("Faltou o entrypoint Perdida"));
}

TEST_F(LineChange, ASecondChangeIsRefusedAndAPauseDoesNotStallTheFirst) {
    startTrip(Rig::Classic, true);
    type(Key::Escape);
    canvas().ConfiguraNovaLinha("Sul");
    // Asked for with no frame in between, while the first change is still under way, so it is
    // dropped and not queued. Both come during a pause, and the first has to finish before the
    // game resumes.
    canvas().ConfiguraNovaLinha("Norte");
    engine.advance(2);
    EXPECT_EQ(QenPrefs::GetString("entrypoint", ""), "Sul");
    click("Resume");
    expectDrivable();
}

TEST_F(LineChange, TheSignSelectorFollowsTheSignBackToAutomatic) {
    startTrip(Rig::Automatic, true);
    const auto selectorSays = [] {
        std::string text;
        for (const auto& label : findObject("Letreiro")->getAllInChildren<Label>())
            if (label->font != Font::Icons) text += label->text;
        return text;
    };
    const std::pair<const char*, std::function<void()>> resets[] = {
        {"a line change", [&] { choose("Sul"); }},
        {"a reloaded bus",
         [&] {
             findComponent<CarregaBusNoInicio>()->RecarregaBusaoAtualAgora();
             engine.advance(3);
         }},
    };
    for (const auto& [reset, run] : resets) {
        if (!shown("grupoBotoesExtras")) click("Extras");
        for (int step = 0; step < 3; ++step) click("LetreiroSeguinte");
        frames(1);
        // Three steps from automatic, -1, pass 0 and 1 and stop at 2.
        EXPECT_EQ(selectorSays(), "Custom sign 2");
        run();
        frames(1);
        EXPECT_EQ(QenPrefs::GetInt("letreiro", 0), -1) << reset;
        EXPECT_EQ(selectorSays(), "Automatic sign") << reset;
        if (!shown("grupoBotoesExtras")) click("Extras");
        click("LetreiroSeguinte");
        // Shows that the selector itself went back, not just its text: one that still remembered 2
        // would step to 3. The fallback differs from the expected value here and above, so an
        // unset key can't pass.
        EXPECT_EQ(QenPrefs::GetInt("letreiro", -1), 0) << reset;
        // Back to automatic, so that the second reset starts from the same state as the first.
        click("LetreiroAnterior");
    }
}

TEST_F(LineChange, WithTheOptionOffOnlyTheLineChanges) {
    QenPrefs::SetInt("reposicionarOnibus", 0);
    startTrip(Rig::Automatic, true);
    choose("Sul");
    EXPECT_EQ(QenPrefs::GetString("tileQueTemOEntryPoint", ""), "9x9");
    EXPECT_TRUE(shown("Rotas/Sul"));
    // The new tile is already stored, but since the bus stays where it is, the tile under it must
    // stay loaded.
    EXPECT_TRUE(Scenes::isLoaded("Mapa_0x0"));
}

} // namespace

} // namespace vantor
