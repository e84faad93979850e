#include "content/maps/scenes/Weather.h"

#include "content/maps/scenery/Atlas.h"
#include "content/maps/scenery/SceneryMaterials.h"
#include "content/sounds/Clips.h"
#include "core/QENCONTROL.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "world/weather/QenChuva.h"
#include "world/weather/WetSurfaces.h"

namespace vantor {
namespace {

/// Drops show the sky, whichever way they face, so they are not lit but dimmed at night.
Color daylight() { return Color::grey(QENCONTROL::EhNoite ? 0.4f : 0.85f); }

/// Particles that fall from a square over their parent.
ParticleSystem& addFall(Object& parent, const char* name, float height, float rate, float speed) {
    constexpr float kSpread = 24;
    auto& fall = parent.addChild(name, {0, height, 0}, {90, 0, 0}).add<ParticleSystem>();
    fall.setMaterial(makeMaterial(Shader::UnlitBlended, Color::white(), sceneryTexture("puff")));
    fall.emitterSize = {kSpread, kSpread, 2};
    fall.rate = rate;
    fall.speed = speed;
    fall.lifetime = (height + 5) / speed;
    fall.maxParticles = int(rate * fall.lifetime);
    fall.spreadAngle = 3;
    // Nothing falls inside the cab.
    fall.clearRadius = 3.2f;
    return fall;
}

Object& addRain(Object& parent, const char* name, float rate, const char* clip, QenChuva& weather) {
    ParticleSystem& drops = addFall(parent, name, 9, rate, 14);
    drops.startSize = drops.endSize = 0.055f;
    drops.stretchSeconds = 0.08f;
    drops.startColor = drops.endColor = Color::hex(0xf0f6ff, 0.8f) * daylight();
    AudioSource& sound = addSound(drops.object(), clip, 0.5f);
    sound.loop = sound.playOnEnable = true;
    weather.somDesativarComCeuDinamico.emplace_back(sound.object());
    drops.object().setActive(false);
    return drops.object();
}

void buildRain(Object& root, float density) {
    auto& weather = root.add<QenChuva>();
    weather.chuvaLeve = addRain(root, "Light", 1100 * density, "ambience/rain_light", weather);
    weather.chuvaMedia = addRain(root, "Medium", 2000 * density, "ambience/rain_heavy", weather);
    weather.chuvaPesada = addRain(root, "Heavy", 3200 * density, "ambience/rain_heavy", weather);

    auto& glass = root.add<QenChuvaVidrosJogadorUltra>();
    for (int i = 0; i < Atlas::kRainFilmFrames; ++i)
        glass._texture.push_back(sceneryTexture("rain-film/" + std::to_string(i)));
    glass._mat = makeMaterial(Shader::UnlitBlended, daylight(), glass._texture.front());
    glass._mat->twoSided = true;
    root.add<QenChuvaMaterialsManager>().texturaChuvaTipo1 = glass._texture.front();
}

} // namespace

void registerWeather() {
    for (const auto& rain : {std::pair("objChuvaLeve", 1.0f), std::pair("objChuvaPesada", 1.6f)}) {
        Resources::add<Template>(rain.first, [rain] {
            return makeTemplate(rain.first, [rain](Object& root) { buildRain(root, rain.second); });
        });
    }
}

void addSnow(Object& object) {
    ParticleSystem& flakes = addFall(object, "Flakes", 3, 350, 1.6f);
    flakes.spreadAngle = 25;
    flakes.startSize = flakes.endSize = 0.1f;
    flakes.endColor = flakes.startColor;
    object.add<qenNeve>().particulas = flakes.object();
}

} // namespace vantor
