/*
 * Loads a small map with a QENCONTROL on its camera and checks what the controller makes of the
 * settings: switches, view distance, resolution, traffic, sky, street clocks and input state. A
 * test passes its settings to drive(), which loads the map and returns the new controller, then
 * reads the controller's static members and the objects in the scene. Some tests change a static
 * member by hand and let the engine run on, to see the controller react to it.
 */
#include "controls/QenCanvasPC.h"
#include "controls/displays/FPSDisplayNovo.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "platform/ui/dotmatrix/DotMatrix.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using Settings = std::initializer_list<std::pair<const char*, int>>;
// Differs from white, so the sky test can tell whether the sun has taken on the moon's colour.
constexpr Color kMoonlight{0.2f, 0.3f, 0.9f};

void buildMap() {
    Object& camera = Object::create("Camera");
    camera.add<Camera>();
    camera.add<PostProcessing>();
    QENCONTROL& control = camera.add<QENCONTROL>();
    control.lampadaSol = Object::create("Sun").add<Light>();
    control.lampadaLua = Object::create("Moon").add<Light>();
    control.lampadaLua->color = kMoonlight;
    Object::create("Glow").setTag("Nightlights");
    Object::create("RealLamp").setTag("RealNightlights");
    // This clock has the tag but no DotMatrix, so the controller has to cope with a tagged object
    // that has no display.
    Object::create("BrokenClock").setTag("RelogiosDeRua");
    Object::create("Clock").add<DotMatrix>().object().setTag("RelogiosDeRua");
}

class SceneControllerTest : public EngineTest {
protected:
    SceneControllerTest() {
        Scenes::add("Valverde", buildMap);
        for (const auto& [folder, count] :
             {std::pair{"imgsSkyBoxDia/", 18}, {"imgsSkyBoxNoite/", 3}, {"imgsSkyBoxDiaChuva/", 5}})
            for (int number = 0; number < count; ++number) {
                const std::string path = folder + std::to_string(number);
                // Each material is named after its path, which lets sky() tell which one is in
                // use. The path is captured by value because the material is made later, on
                // request.
                Resources::add<Material>(path, [path] { return std::make_shared<Material>(Material{.name = path}); });
            }
    }

    // Clears the preferences first, so a setting that is not listed is absent and takes its
    // default. The reference returned belongs to the loaded map and must not be used after the
    // next call.
    QENCONTROL& drive(Settings settings) {
        QenPrefs::DeleteAll();
        for (const auto& [key, value] : settings) QenPrefs::SetInt(key, value);
        Scenes::load("Valverde");
        frames(3);
        return *QENCONTROL::instance;
    }

    static std::string sky() { return environment().skybox ? environment().skybox->name : "none"; }
};

TEST_F(SceneControllerTest, SwitchesFollowTheirSettingsAndEachOther) {
    // A value of 2 does not switch ABS on, although a missing setting does, as the second run
    // shows. Night shadows stay off here with only their own setting given, and the 0 for
    // usarNovoAutomatico has no effect until ehRodoviario is false. The percentage becomes a
    // factor: 250 gives 2.5.
    drive({{"usarABS", 2}, {"usarSombrasDeNoite", 1}, {"usarNovoAutomatico", 0}, {"porcentagemPassageiros", 250}});
    EXPECT_FALSE(QENCONTROL::usarABS);
    EXPECT_FALSE(QENCONTROL::usarSombrasDeNoite);
    EXPECT_TRUE(QENCONTROL::usarNovoAutomatico);
    EXPECT_FLOAT_EQ(QENCONTROL::porcentagemPassageiros, 2.5f);
    EXPECT_FALSE(findComponent<PostProcessing>()->enabled());
    EXPECT_TRUE(findObject("Glow") && !findObject("RealLamp"));

    QENCONTROL::ehRodoviario = false;
    drive({{"usarNovoAutomatico", 0}, {"usarEfeitos", 1}, {"usarAntialiasing", 0}});
    EXPECT_TRUE(QENCONTROL::usarABS);
    EXPECT_FALSE(QENCONTROL::usarNovoAutomatico);
    EXPECT_TRUE(findComponent<PostProcessing>()->enabled() && !findComponent<PostProcessing>()->antialiasing);
}

TEST_F(SceneControllerTest, TheViewDistanceIsClampedAndGlidesWithTheFrameRate) {
    // A setting of 20 is raised to 50 and one of 1500 lowered to 1000 before the frame rate has
    // its say.
    for (const auto& [setting, fps, start, target] :
         {std::tuple{20, 19, 50.0f, 40.0f}, {200, 20, 200, 500}, {200, 0, 200, 150}, {1500, 60, 1000, 1010}}) {
        const Camera& camera = *drive({{"distanciaVisivel", setting}, {"usarDistanciaDinamica", 1}}).cameraAtual;
        // The map has no FPS display of its own that could overwrite this value.
        FPSDisplayNovo::fps = fps;
        EXPECT_EQ(camera.farClip, start);
        engine.advance(1.5f);
        // After 1.5 seconds the distance has gone one sixtieth of the way to its target: from 200
        // towards 500 it reaches 205, and from 200 towards 150 about 199.17.
        EXPECT_NEAR(camera.farClip, start + (target - start) / 60, 0.01f);
    }
}

TEST_F(SceneControllerTest, TheResolutionLastsForTheSceneAndYieldsToTheDynamicOne) {
    drive({{"resolucao", 3}});
    EXPECT_EQ(Graphics::renderScale(), 0.25f);
    // The scale of 0.25 from the scene before must not linger, and the fixed setting of 2 is
    // ignored while the dynamic resolution is on.
    drive({{"resolucao", 2}, {"usarResolucaoDinamica", 1}});
    EXPECT_EQ(Graphics::renderScale(), 1);
    EXPECT_TRUE(findComponent<DynamicResolution>());
}

TEST_F(SceneControllerTest, BringsTheMapsTrafficSetsAndCompanionScenes) {
    for (const std::string set : {"AITrains", "AIVehicles_low", "AIBuses_mid"})
        Resources::add<Template>("objsMapas/Valverde/" + set, [set] { return makeTemplate(set, [](Object&) {}); });
    for (const char* scene : {"Valverde_skins_low", "Valverde_skins_mid", "Valverde_ads_low"})
        Scenes::add(scene, [] {});

    // Level 2 brings the "mid" buses and their skins. Level 3 for cars is only logged as not
    // implemented and brings no vehicles, and trains stay away until their setting is on.
    drive({{"configAIBuses", 2}, {"configAICarros", 3}});
    EXPECT_TRUE(findObject("AIBuses_mid") && Scenes::isLoaded("Valverde_skins_mid") &&
                Scenes::isLoaded("Valverde_ads_low"));
    EXPECT_FALSE(findObject("AIVehicles_low") || findObject("AITrains"));
    EXPECT_TRUE(log.has("NAO IMPLEMENTADO CUSTOM AI CARROS AINDA"));

    // Without a level the "low" set is taken. No AIBuses_low template is registered, so there are
    // no buses, and the skins scene stays unloaded although it exists.
    drive({{"usarTrensDoMapa", 1}});
    EXPECT_TRUE(findObject("AIVehicles_low") && findObject("AITrains"));
    EXPECT_FALSE(Scenes::isLoaded("Valverde_skins_low")) << "there are no buses to wear them";
}

TEST_F(SceneControllerTest, TheSkyButtonStepsThroughTheSkiesOfTheMood) {
    // The last row is both night and rain: night decides the folder, the colour and the shadows,
    // while rain still halves the intensity.
    for (const auto& [night, rain, folder, key, count] : {std::tuple{0, 0, "imgsSkyBoxDia/", "indexCeu", 18},
                                                          {0, 1, "imgsSkyBoxDiaChuva/", "indexCeuChuva", 5},
                                                          {1, 1, "imgsSkyBoxNoite/", "indexCeuNoite", 3}}) {
        // The stored index 99 is beyond every list and must fall back to 0.
        const Light& sun =
            *drive({{"jogarANoite", night}, {"tahChovendo", rain}, {key, 99}, {"usarSombras", 1}}).lampadaSol;
        EXPECT_EQ(sun.color, night ? kMoonlight : Color::white());
        EXPECT_EQ(sun.intensity, rain ? 0.5f : 1);
        EXPECT_EQ(sun.shadows == Light::Shadows::Soft, !night);
        // Goes one press past the end to see the wrap: with 18 skies, press 17 shows number 17 and
        // press 18 shows number 0 again. The index is stored at each step.
        for (int press = 0; press <= count; ++press) {
            EXPECT_EQ(sky(), folder + std::to_string(press % count));
            EXPECT_EQ(QenPrefs::GetInt(key, -1), press % count);
            QENCONTROL::ClicouTrocaCeu();
        }
    }
}

TEST_F(SceneControllerTest, WithoutItsLightsItStillSetsTheSky) {
    QENCONTROL& control = drive({});
    // The controller still refers to the sun after it is gone, and the change to night must get
    // past that and reach the sky.
    control.lampadaSol->destroyNow();
    QENCONTROL::EhNoite = true;
    control.DiaOuNoite();
    EXPECT_EQ(sky(), "imgsSkyBoxNoite/0");
}

TEST_F(SceneControllerTest, StreetClocksAlternateTimeAndTemperature) {
    drive({});
    // The temperature is cut, not rounded: 24.9 shows as 24.
    QENCONTROL::temperaturaExterna = 24.9f;
    engine.advance(1.2f);
    EXPECT_EQ(findComponent<DotMatrix>()->text(),
              fmt::format("{}:{:02}", Time::localTime().hour, Time::localTime().minute));
    engine.advance(3);
    EXPECT_EQ(findComponent<DotMatrix>()->text(), "24 C");
}

TEST_F(SceneControllerTest, PublishesTheInputStateEachFrame) {
    drive({});
    EXPECT_TRUE(QENCONTROL::allowGameInput && QENCONTROL::audioTrafegoAlto);
    Input::Feed::key(Key::RightAlt, true);
    QenCanvasPC::consoleAtivo = true;
    QENCONTROL::ehCameraInterna = true;
    // The values set by hand above take effect when the controller runs its next frame. An open
    // console blocks game input, and the inside camera turns audioTrafegoAlto off.
    frames(1);
    EXPECT_TRUE(QENCONTROL::apertandoTeclaModificadoraGeral());
    EXPECT_FALSE(QENCONTROL::allowGameInput || QENCONTROL::audioTrafegoAlto);
}

} // namespace
} // namespace vantor
