// The sky, the light of day, night and rain, and the street lamps and clocks.

#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/ui/dotmatrix/DotMatrix.h"

#include <fmt/core.h>

namespace vantor {
namespace {

// Shared by night and by rain in the daytime.
constexpr float kDimSunIntensity = 0.5f;

// What sets one kind of sky apart. `skyIndex` points at the static switch, so a constant table can
// still move the player's choice, and `skySetting` is the key under which that choice is stored.
// `lastSky` is the highest index, not a count.
struct Mood {
    const char* skyFolder;
    const char* skySetting;
    int* skyIndex;
    int lastSky;
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
};

constexpr Mood kDay{"imgsSkyBoxDia/",
                    "indexCeu",
                    &QENCONTROL::indexCeu,
                    QENCONTROL::maxIndexCeu,
                    {0.5865052f, 0.7193189f, 0.8308824f},
                    {0.8455882f, 0.7706344f, 0.7025843f},
                    {0.375f, 0.375f, 0.375f}};
constexpr Mood kNight{"imgsSkyBoxNoite/",
                      "indexCeuNoite",
                      &QENCONTROL::indexCeuNoite,
                      QENCONTROL::maxIndexCeuNoite,
                      {0.2446105f, 0.2363213f, 0.3455882f},
                      {0.3088235f, 0.3088235f, 0.3088235f},
                      {0.3737682f, 0.3394248f, 0.6323529f}};
constexpr Mood kRain{"imgsSkyBoxDiaChuva/",
                     "indexCeuChuva",
                     &QENCONTROL::indexCeuChuva,
                     QENCONTROL::maxIndexCeuChuva,
                     {0.2869269f, 0.4786547f, 0.6397059f},
                     {0.3044088f, 0.2980104f, 0.3823529f},
                     {0.2673551f, 0.2878937f, 0.3161765f}};

// Night wins over rain: with both switches on, the night sky and colours are used.
const Mood& currentMood() {
    if (QENCONTROL::EhNoite) return kNight;
    return QENCONTROL::TahChovendo ? kRain : kDay;
}

// The mode has to be ThreeColor here, because lightTheDay may have left it on Sky.
void useAmbientOf(const Mood& mood) {
    Environment& world = environment();
    world.ambientMode = Environment::Ambient::ThreeColor;
    world.ambientSky = mood.ambientSky;
    world.ambientEquator = mood.ambientEquator;
    world.ambientGround = mood.ambientGround;
}

MaterialPtr loadSky(const Mood& mood, int number) {
    return Resources::load<Material>(mood.skyFolder + std::to_string(number));
}

// Swaps the skybox for one of the mood's numbered materials and stores the mood's index. Without a
// static sky it returns at once, so neither the skybox nor the stored setting changes.
void showSky(const Mood& mood, int number) {
    if (!QENCONTROL::TemCeuEstatico()) return;
    Environment& world = environment();
    // Only one sky needs to be in memory at a time.
    world.skybox = nullptr;
    world.refreshAmbient();
    Resources::releaseUnused();

    world.skybox = loadSky(mood, number);
    // A stored index may name a sky that does not exist. The index then goes back to 0 before it
    // is stored below, so the next start does not ask for the missing one again.
    if (!world.skybox) {
        *mood.skyIndex = 0;
        world.skybox = loadSky(mood, 0);
    }
    // This changes the value in memory only; it reaches the disk with the next SaveNow or when the
    // game ends.
    QenPrefs::SetInt(mood.skySetting, *mood.skyIndex);
    world.refreshAmbient();
}

void destroyAllTagged(std::string_view tag) {
    for (const Ref<Object>& object : findAllTagged(tag)) object->destroy();
}

} // namespace

// Lights the scene by the current switches and can be called again after they change. The refresh
// comes last because the ambient colours may be set after the one in showSky, which also does
// nothing when the sky is not static.
void QENCONTROL::DiaOuNoite() {
    if (EhNoite) {
        lightTheNight();
    } else {
        lightTheDay();
    }
    environment().refreshAmbient();
}

void QENCONTROL::lightTheNight() {
    if (lampadaSol) {
        // The sun lamp doubles as the moon: it takes the moon's colour, loses its shadows and is
        // dimmed. Without a moon lamp it keeps the colour it has.
        if (lampadaLua) lampadaSol->color = lampadaLua->color;
        lampadaSol->shadows = Light::Shadows::None;
        lampadaSol->intensity = kDimSunIntensity;
    }
    useAmbientOf(kNight);
    TrocaCeuAgoraNoite(indexCeuNoite);
}

void QENCONTROL::lightTheDay() {
    // Puts back the sun's own colour, which lightTheNight may have replaced with the moon's;
    // AplicaSombras then sets the shadows again from the switch.
    if (lampadaSol) lampadaSol->color = corLampadaSol;
    AplicaSombras();
    showSky(currentMood(), *currentMood().skyIndex);
    // With the ambient light taken from the sky, the mood's three colours are not used.
    if (usarCorAmbienteBaseadaNoCeu) {
        environment().ambientMode = Environment::Ambient::Sky;
        return;
    }
    if (TahChovendo && lampadaSol) lampadaSol->intensity = kDimSunIntensity;
    useAmbientOf(currentMood());
}

void QENCONTROL::AplicaSombras() {
    if (lampadaSol) lampadaSol->shadows = usarSombras ? Light::Shadows::Soft : Light::Shadows::None;
}

// Steps to the next sky of the current mood and wraps after the last. With a lastSky of 3, index 2
// goes to 3 and 3 goes to 0; an index beyond the last also goes to 0.
void QENCONTROL::ClicouTrocaCeu() {
    const Mood& mood = currentMood();
    *mood.skyIndex = *mood.skyIndex >= mood.lastSky ? 0 : *mood.skyIndex + 1;
    showSky(mood, *mood.skyIndex);
}

void QENCONTROL::TrocaCeuAgoraDia(int idCeu) { showSky(kDay, idCeu); }

void QENCONTROL::TrocaCeuAgoraNoite(int idCeu) { showSky(kNight, idCeu); }

void QENCONTROL::TrocaCeuAgoraChuva(int idCeu) { showSky(kRain, idCeu); }

// Scenery brings both kinds of lamp, told apart by tag, and the unused kind is destroyed, not
// hidden. A later change of the switch cannot bring those objects back.
void QENCONTROL::AtualizaLuzesDaRua() {
    if (TemLuzReal()) {
        DestroiLampadasFakes();
    } else {
        DestroiLampadasReais();
    }
}

void QENCONTROL::DestroiLampadasFakes() { destroyAllTagged(strNightlights); }

void QENCONTROL::DestroiLampadasReais() { destroyAllTagged(strNightlightsRealLights); }

void QENCONTROL::AtualizaRelogiosDeRua() {
    if (!animarRelogiosDeRua) return;
    // The flag starts false and flips first, so the first call shows the time and the next the
    // temperature. At five past nine the text is "9:05", with only the minutes padded; 27.8
    // degrees shows as "27 C".
    alternarHoraETemperatura = !alternarHoraETemperatura;
    const Time::DateTime now = Time::localTime();
    const std::string text = alternarHoraETemperatura ? fmt::format("{}:{:02}", now.hour, now.minute)
                                                      : fmt::format("{} C", truncateToInt(temperaturaExterna));
    for (const Ref<Object>& clock : findAllTagged(kStreetClockTag))
        if (const auto display = clock->get<DotMatrix>()) display->queueText(text);
}

} // namespace vantor
