/*
 * Connects the buses to the scene and resource systems, so that other code can ask for them by
 * name. Nothing is built at registration: the functions handed over here run when a scene or
 * template is asked for. Names that carry a bus code are looked up among the bus descriptions
 * first, and an unknown code gives an empty result.
 */
#include "content/buses/Buses.h"

#include "bus/QENControlesBus.h"
#include "bus/parts/cobradorFala.h"
#include "bus/parts/spawnMotorista.h"
#include "content/buses/BusExamples.h"
#include "content/buses/BusMirrors.h"
#include "content/buses/DisplayBus.h"
#include "content/buses/player/PlayerBus.h"
#include "content/maps/scenes/Exhibits.h"
#include "content/people/PersonFigure.h"
#include "content/sounds/BusSoundSet.h"
#include "controls/gps/LineRendererGPS.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Effects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {

namespace {

// Works in two stages: the preparer fetches the kit, which is the heavy part, and the builder it
// returns creates the objects. The builder holds the kit, which therefore lives at least as long
// as the builder does.
ScenePreparer busScene(const std::string& code) {
    const BusDescription* bus = findBusDescription(code);
    if (!bus) return {};
    return [bus]() -> SceneBuilder {
        return
            [kit = BusKit::of(*bus, BusKit::Detail::Full)] { buildPlayerBus(Object::create(kit->bus().code), *kit); };
    };
}

// The lambda keeps a plain function pointer, so `make` cannot carry state of its own.
void addTemplateFolder(const char* folder, TemplatePtr (*make)(const BusDescription&)) {
    Resources::addFolder<Template>(folder, [make](const std::string& code) {
        const BusDescription* bus = findBusDescription(code);
        return bus ? make(*bus) : nullptr;
    });
}

// The probe leaves out the bus itself, its clickable controls and the minimap layer, so
// reflections show the surroundings.
void buildReflectionProbe(Object& root) {
    const LayerMask unseen =
        layerBit(kMinimapLayer) | layerBit(QENControlesBus::kBusLayer) | layerBit(QENControlesBus::kClickableLayer);
    root.addChild("probe", {0, 2, 0}).add<ReflectionProbe>().cullingMask = ~unseen;
}

void buildConductor(Object& root) {
    // A person of their own, or the driver's twin would sit at the turnstile.
    Object& figure = root.addChild("conductor");
    addFigure(figure, "Female Conductor").animator.setBool("Sentado", true);
    // The voice and its audio source sit on the root, while the figure is a child.
    root.add<spawnMotorista>().cloneAI = figure;
    cobradorFala& voice = root.add<cobradorFala>();
    voice.somFonte = root.add<AudioSource>();
    voice.sonsCobradorFechouBarulhos = conductorClips();
}

} // namespace

void registerBuses() {
    Scenes::addProvider(busScene);
    addExhibit("Older bus controller", addBusExamples);
    addTemplateFolder("busModels/", displayBusTemplate);
    addTemplateFolder("busExteriors/", exteriorBusTemplate);
    Resources::add<Template>("DicCacheMods", modCachesTemplate);
    Resources::add<Template>("refProbeReflexosBus",
                             [] { return makeTemplate("refProbeReflexosBus", buildReflectionProbe); });
    Resources::add<Template>("cobrador", [] { return makeTemplate("cobrador", buildConductor); });
}

} // namespace vantor
