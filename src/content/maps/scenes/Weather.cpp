/*
 * Makes rain and snow as particle systems that fall from above their parent, and the film of water
 * on the glass. Each rain template holds three strengths of rain, built switched off and handed to
 * the weather component, which also gets their sounds. The film is a single material shared by the
 * glass component and, on the light bus, by copies of its panes. The two templates differ just in
 * name and density.
 */
#include "content/maps/scenes/Weather.h"

#include "content/maps/scenery/Atlas.h"
#include "content/maps/scenery/SceneryMaterials.h"
#include "content/sounds/Clips.h"
#include "core/QENCONTROL.h"
#include "platform/files/Text.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "world/weather/QenChuva.h"
#include "world/weather/WetSurfaces.h"

namespace vantor {
namespace {

/// Drops show the sky, whichever way they face, so they are not lit but dimmed at night.
Color daylight() { return Color::grey(QENCONTROL::EhNoite ? 0.4f : 0.85f); }

/// Particles that fall from a square `spread` metres wide over their parent.
ParticleSystem& addFall(Object& parent, const char* name, float height, float rate, float speed, float spread) {
    // A quarter turn about x points the emitter downwards.
    auto& fall = parent.addChild(name, {0, height, 0}, {90, 0, 0}).add<ParticleSystem>();
    fall.setMaterial(makeMaterial(Shader::UnlitBlended, Color::white(), sceneryTexture("puff")));
    fall.emitterSize = {spread, spread, 2};
    fall.rate = rate;
    fall.speed = speed;
    // Long enough to fall 5 m below the parent: rain from 9 m at 14 m/s lives (9 + 5) / 14 = 1 s,
    // snow from 3 m at 1.6 m/s lives 5 s.
    fall.lifetime = (height + 5) / speed;
    // As many as are in the air at once in steady fall. Snow at 350 a second for 5 s needs 1750; a
    // lower limit would thin it out.
    fall.maxParticles = int(rate * fall.lifetime);
    fall.spreadAngle = 3;
    // Nothing falls inside the cab.
    fall.clearRadius = 3.2f;
    return fall;
}

Object& addRain(Object& parent, const char* name, float rate, const char* clip, QenChuva& weather) {
    // Only drops near the eye are seen at all, so they are kept close.
    constexpr float kSpread = 15;
    ParticleSystem& drops = addFall(parent, name, 9, rate, 14, kSpread);
    drops.startSize = drops.endSize = 0.05f;
    drops.stretchSeconds = 0.1f;
    drops.leadSeconds = drops.lifetime / 2;
    // The night setting is read once, as the rain is built.
    drops.startColor = drops.endColor = Color::hex(0xf0f6ff, 0.8f) * daylight();
    AudioSource& sound = addSound(drops.object(), clip, 0.5f);
    // The sound belongs to the drops, so enabling a strength of rain starts both.
    sound.loop = sound.playOnEnable = true;
    weather.somDesativarComCeuDinamico.emplace_back(sound.object());
    drops.object().setActive(false);
    return drops.object();
}

/// The light bus keeps its own wet panes switched off, so the film runs on copies of them beside them.
void wetLightBusGlass(const MaterialPtr& film) {
    const Ref<Object> bus = findTagged("Player");
    // The bus has to be in the scene before the rain is made, or its glass stays dry.
    if (!bus) return;
    for (const Ref<Object>& pane : bus->descendants(Include::Inactive)) {
        const Ref<Renderer> wet = pane->get<Renderer>();
        // The panes are known by this mark in their names. The copy goes under the same parent, so
        // the local position, rotation and scale copied below put it exactly over the pane.
        if (!wet || !pane->parent() || !contains(pane->name(), "ZTWN")) continue;
        Object& copy = addModel(*pane->parent(), "wet glass", wet->mesh(), film).object();
        copy.setLocalPosition(pane->localPosition());
        copy.setLocalRotation(pane->localRotation());
        copy.setLocalScale(pane->localScale());
        copy.setLayer(pane->layer());
    }
}

void buildRain(Object& root, float density) {
    auto& weather = root.add<QenChuva>();
    // Density scales all three rates: at 1.6 the light rain has 2400 drops a second, more than the
    // medium rain has at 1.0.
    weather.chuvaLeve = addRain(root, "Light", 1500 * density, "ambience/rain_light", weather);
    weather.chuvaMedia = addRain(root, "Medium", 2300 * density, "ambience/rain_heavy", weather);
    weather.chuvaPesada = addRain(root, "Heavy", 3200 * density, "ambience/rain_heavy", weather);

    auto& glass = root.add<QenChuvaVidrosJogadorUltra>();
    for (int i = 0; i < Atlas::kRainFilmFrames; ++i)
        glass._texture.push_back(sceneryTexture("rain-film/" + std::to_string(i)));
    // Needs at least one frame, since the first is the material's starting texture.
    glass._mat = makeMaterial(Shader::UnlitBlended, daylight(), glass._texture.front());
    glass._mat->twoSided = true;
    root.add<QenChuvaMaterialsManager>().texturaChuvaTipo1 = glass._texture.front();
    if (QENCONTROL::usarBusLite) wetLightBusGlass(glass._mat);
}

} // namespace

void registerWeather() {
    for (const auto& rain : {std::pair("objChuvaLeve", 1.0f), std::pair("objChuvaPesada", 1.6f)}) {
        // Both lambdas copy the pair, as they can outlive the loop.
        Resources::add<Template>(rain.first, [rain] {
            return makeTemplate(rain.first, [rain](Object& root) { buildRain(root, rain.second); });
        });
    }
}

void addSnow(Object& object) {
    ParticleSystem& flakes = addFall(object, "Flakes", 3, 350, 1.6f, 24);
    // Wider than the 3 degrees that rain keeps, so flakes drift apart as they sink.
    flakes.spreadAngle = 25;
    flakes.startSize = flakes.endSize = 0.1f;
    // The same colour at both ends, so a flake does not change as it falls.
    flakes.endColor = flakes.startColor;
    object.add<qenNeve>().particulas = flakes.object();
}

} // namespace vantor
