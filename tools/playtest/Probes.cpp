/*
 * Takes a snapshot of the running game as pairs of name and text, which scripts print, note and
 * compare. Readings of the scene, the traffic and the engine come first; those of the bus follow
 * only while there is one, so a lookup by name finds nothing for them without a bus. The values
 * are gathered anew on each call, by searching the scene and asking the game's own objects. The
 * call is not purely passive: it may attach the knock counters to the bus.
 */
#include "Probes.h"

#include "Driver.h"
#include "Knocks.h"
#include "TrafficWatch.h"
#include "Trip.h"
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenMobileControls.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "passengers/walkers/PavementWalkers.h"
#include "platform/engine/Host.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/roadside/TollGates.h"
#include "traffic/trains/Train.h"
#include "world/tiles/QENTile.h"

#include <fmt/format.h>

namespace vantor {

std::vector<Reading> takeReadings() {
    std::vector<Reading> readings;
    // Flags are cast to int before they come here, since fmt would write a bool as "true" and not
    // as 1.
    const auto read = [&](const char* name, auto value) { readings.push_back({name, fmt::to_string(value)}); };

    read("scene", Scenes::mainName());
    read("time", Time::now());
    read("timescale", Time::scale());
    read("cars", findAllTagged("AIBus").size());
    const auto drivers = findComponents<NovoAI_SegueWaypoint>();
    // What the pool was filled with less what it holds now, which is how many are out of it.
    const auto outOf = [](const TrafficPool& pool) { return pool.filled() - pool.size(); };
    // Those out of the pools that no driver in the scene accounts for: with 30 filled, 18 still
    // inside and 11 drivers found, one is lost. The cast keeps the unsigned count from wrapping a
    // negative difference.
    read("lostcars", outOf(Traffic::poolCar) + outOf(Traffic::poolBuses) - int(drivers.size()));
    const auto cyclists = findComponents<PedsQENSegueWayPointCiclista>();
    read("cyclists", cyclists.size());
    read("lostpeople", outOf(Traffic::poolPeople) - int(findComponents<PedsQENSegueWayPointSoPedestre>().size()));
    read("lostcyclists", outOf(Traffic::poolCiclistas) - int(cyclists.size()));
    // Exactly zero, so a creeping car does not count, though Knocks would take it as standing. A
    // crashed car at rest is in both this count and the next.
    read("standingcars", std::ranges::count_if(drivers, [](auto& driver) { return driver->currentSpeed == 0; }));
    read("crashedcars", std::ranges::count_if(drivers, [](auto& driver) { return driver->hasCrashed; }));
    // Also the reading when there are no cars, or none nearer than this.
    float nearestCar = 1000;
    for (const auto& driver : drivers) nearestCar = std::min(nearestCar, driver->distanciaDoPlayer);
    read("nearestcar", nearestCar);
    // Cars that stand without having crashed while their brake light is off. Those whose lights
    // are not animated, or that have no brake light object, are left out.
    read("unlitstops", std::ranges::count_if(drivers, [](auto& driver) {
             return driver->currentSpeed == 0 && !driver->hasCrashed && driver->animarLuzesAIs && driver->objLuzFreio &&
                    !driver->objLuzFreio->active();
         }));
    read("quietest", TrafficWatch::quietest());
    read("strayed", Driver::strayed());
    read("trains", findComponents<QenTremRoot>().size());
    read("opentolls",
         std::ranges::count_if(findComponents<QenPedagio>(), [](auto& gate) { return gate->ehPraLiberar; }));
    read("people", findAllTagged("QENPeds").size());
    read("tiles", std::ranges::count_if(findComponents<QENTile>(), [](auto& tile) { return !tile->ehCenaDeDetalhes; }));
    read("objects", objectCount());
    read("faults", Faults::count());
    read("draws", Graphics::stats().draws);
    read("triangles", Graphics::stats().triangles);
    read("heap", Host::heapMb());
    read("steering", QenMobileControls::inputVolante);
    read("throttle", QenMobileControls::inputAcelerador);
    read("brake", QenMobileControls::inputFreio);

    // An OBJ bus takes the camera, but not the controls.
    if (const auto camera = findComponent<MouseOrbitCamera>(); camera && camera->Target)
        if (const auto body = camera->Target->get<RigidBody>()) read("followedkmh", length(body->velocity()) * 3.6f);

    const auto bus = playerBus();
    // An early return, so the names below are absent, not zero.
    if (!bus) return readings;
    const Vec3 position = bus->object().position();
    // These three are scene positions and jump when the origin moves. To compare places over time,
    // use mapx and mapz, which are also what `place` takes.
    read("x", position.x);
    read("y", position.y);
    read("z", position.z);
    read("mapx", position.x - Scenes::originOffset().x); // From the middle of the start tile.
    read("mapz", position.z - Scenes::originOffset().z);
    read("heading", bus->object().euler().y);
    // 1 when level, about 0.87 at a tilt of 30 degrees, 0 on its side and below 0 when upside
    // down.
    read("upright", bus->object().up().y); // The cosine of the body's tilt.
    read("speedkmh", bus->speedkmh);
    read("rpm", bus->busRPM);
    read("ndr", bus->NDR);
    read("power", int(bus->onibusLigado));
    read("engine", int(bus->motorLigado));
    read("handbrake", int(bus->freioDeMaoAtivado));
    read("dooropen", int(bus->temPortaAberta));
    if (const auto doors = bus->object().get<QENCtrlPortasPeds>()) {
        constexpr int kDoorsASide = 4;
        int open = 0;
        // A side may have fewer than four doors; a missing one counts as closed.
        for (int index = 0; index < kDoorsASide; ++index)
            open += doors->door(true, index) && doors->door(true, index)->tahAberta;
        read("leftdoors", open);
    }
    read("distance", bus->distPercorrida);
    read("aboard", bus->qtdePassageirosNoBusao);
    read("carried", bus->qtdeCatracadosSessao);
    read("complaints", bus->reclamacaoNaoParouDesembarque + bus->reclamacaoFreada + bus->reclamacaoVelocidadeAlta +
                           bus->reclamacaoVelocidadeBaixa);
    read("crashes", bus->reclamacaoBatidaCarros + bus->reclamacaoBatidaGenerica + bus->reclamacaoAtropelamentos);
    // Adds the counters if the bus has none yet. They count only from then on, so touches before
    // that are not in the numbers.
    const Knocks& knocks = Knocks::on(bus->object());
    read("trafficknocks", knocks.traffic);
    read("standingknocks", knocks.trafficAtRest);
    read("parkedknocks", knocks.parked);
    // The traffic vehicle that stands nearest behind the bus, as its own nose sees the bus.
    constexpr float kQueueSight = 30;
    // Stays at 1000 when no standing vehicle sees the bus.
    float queued = 1000;
    bool queuedLit = false;
    for (const auto& driver : drivers) {
        // Without the object that marks its nose, a vehicle has no place to look from.
        if (driver->currentSpeed != 0 || !driver->posicaoDosRaycast) continue;
        const Object& nose = *driver->posicaoDosRaycast;
        const auto hit = Physics::raycast({nose.position(), nose.forward()}, kQueueSight);
        // The ray has to meet the bus itself, so a car that looks at another car in the queue is
        // passed over. Of the rest the nearest is kept: with hits at 14 and 6, the reading is 6.
        if (!hit || hit->collider->object().getInParents<QENControlesBus>() != bus || hit->distance > queued) continue;
        queued = hit->distance;
        // Set together with the distance, so that both readings tell of the same vehicle.
        queuedLit = driver->objLuzFreio && driver->objLuzFreio->active();
    }
    read("queued", queued);
    read("queuedlit", int(queuedLit));
    read("fines", bus->reclamacaoMultasVelocidade);
    return readings;
}

} // namespace vantor
