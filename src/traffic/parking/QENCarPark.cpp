/*
 * Fills parking spots with pooled cars according to the distance from the viewer. A spot first
 * survives a draw against the player's share, then checks its distance on a repeating timer,
 * borrowing a car or handing it back. The pool, the distances and the permission to appear nearby
 * are shared class-wide. A parked bus has only a single draw of its own.
 */
#include "traffic/parking/QENCarPark.h"

#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/math/Random.h"
#include "traffic/parking/QENCarParkPool.h"
#include "traffic/spawning/SpawnRules.h"
#include "world/tiles/QENTile.h"

namespace vantor {

using Parking = QENCarParkPool;

void QENCarPark::onCreate() {
    // Spots may be created before the pool component, so the share is read here too; the draw
    // below needs it as 0..1.
    Parking::readShare();
    if (Parking::maxParkedCars == 0 || Random::range(0.01f, 1.0f) > Parking::porcentagemParkedCars)
        return object().destroy();
    const float firstAfter = Random::range(0.8f, 1.3f);
    // The random factor turns 5 s into 4 to 6.5 s, so that the spots do not all check in the same
    // frame.
    const float period = Parking::timeToCheckDistParkedCar * Random::range(0.8f, 1.3f);
    repeatTimer("CheckDistFromCamera", firstAfter, period, [this] { CheckDistFromCamera(); });
}

void QENCarPark::CheckDistFromCamera() {
    const float away = distanceToViewer(object());
    if (away >= Parking::maxDistFromCameraParkedCar)
        EscondeCarro();
    else if (away > Parking::minDistFromCameraParkedCar || podeSpawnarNoInicio ||
             Parking::podeSpawnarPertoPqReposicionouOBus)
        MostraCarro();
    podeSpawnarNoInicio = false;
}

void QENCarPark::MostraCarro() {
    if (carObj || Parking::poolParkedCars.size() == 0 || !isInPlace()) return;
    carObj = Parking::GetParkedCarFromPool();
    if (!carObj) return;
    // The pose is set before the car is switched on, so it does not show up where it last stood.
    carObj->setPose(object().position(), object().rotation());
    carObj->setActive(true);
    if (podeSpawnarNoInicio || Parking::podeSpawnarPertoPqReposicionouOBus)
        startTimer("ResetaVariavelSpawnPerto", 5, [] { Parking::podeSpawnarPertoPqReposicionouOBus = false; });
}

void QENCarPark::EscondeCarro() {
    if (carObj) Parking::RemoveParkedCar(*carObj);
    // The pool may hand this car to another spot next, so the reference must not outlive the
    // return.
    carObj = {};
}

bool QENCarPark::isInPlace() {
    if (!jaProcurouORoot) ProcuraORoot();
    // A car gets its pose once, so a spot on a tile waits until the tile is fitted. A spot without
    // a tile counts as in place only on a map that is not continuous.
    return scriptQenTileCenaPai ? scriptQenTileCenaPai->jaEncaixouOTile : !QENCONTROL::EhMapaContinuo();
}

void QENCarPark::ProcuraORoot() {
    constexpr int kLevels = 4;
    Ref<Object> ancestor = object().parent();
    for (int level = 0; level < kLevels && ancestor && !scriptQenTileCenaPai; ++level) {
        scriptQenTileCenaPai = ancestor->get<QENTile>();
        ancestor = ancestor->parent();
    }
    // Set even when no tile was found among the four nearest ancestors, so the search is not
    // repeated.
    jaProcurouORoot = true;
}

void desativaBusaoEstacionado::onCreate() {
    const bool wanted = QenPrefs::GetInt("onibusEstacionados", 1) != 0;
    // With a chance of 70, a roll of 70 keeps the bus and 71 removes it.
    if (!wanted || chanceDeAparecerEm100 < Random::range(0, 100)) object().destroy();
}

} // namespace vantor
