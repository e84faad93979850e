// A passenger's way from a place in the bus to the pavement.
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "core/QENCONTROL.h"
#include "passengers/Passageiros.h"
#include "passengers/PassageirosPool.h"
#include "passengers/PathBus.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/QENBusStop.h"
#include "passengers/VozesPassageiros.h"
#include "platform/files/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

constexpr int kAlightedLayer = 31;

template <class Test> bool anyNear(Vec3 point, float radius, Test test) {
    return std::ranges::any_of(Physics::overlapSphere(point, radius),
                               [&](const Ref<Collider>& found) { return test(found->object()); });
}

/// The section of the bus that a point belongs to: above the point come its path and its door.
Ref<Object> carrierOf(Ref<Object> point) {
    // Three steps lead from the point to its path, its door and then the section. A shallower
    // hierarchy gives null, which AndaPraSair takes as the end of the way.
    for (int level = 0; level < 3 && point; ++level) point = point->parent();
    return point;
}

} // namespace

void Passageiros::DecideSeVaiDescer() {
    constexpr float kNearAStop = 25;
    if (QENCONTROL::ehRodoviario || vaiDescer) return;
    // With a stop this close the passenger makes no decision yet; the timer from SentouNoLugar
    // asks again later.
    if (anyNear(object().position(), kNearAStop, [](const Object& near) { return bool(near.get<QENBusStop>()); }))
        return;
    // Draws of 1, 2 and 3 mean yes, so roughly three in ten calls end in a wish to get off.
    vaiDescer = Random::range(1, 10) < 4;
    if (!vaiDescer || std::exchange(jaTocouSinal, true)) return;
    if (scriptDoMeuBusaoQueTou) scriptDoMeuBusaoQueTou->LigaParadaSolicitada(true);
}

void Passageiros::VaiDescerNoFinalAgora() {
    // Marking the signal as already given lets the passenger leave without requesting a stop.
    // People still waiting outside are not affected.
    if (jaEntrou) vaiDescer = jaTocouSinal = true;
}

void Passageiros::TrocaDeLadoPraDescer() {
    const bool left = scriptDoMeuBusaoQueTou->proximoPontoEhEsquerda;
    // Stores the new side and stops if it is the old one, so a passenger already on the right exit
    // path isn't disturbed.
    if (std::exchange(vaiDescerNaEsquerda, left) == left) return;
    // Only someone who has left their place for an exit path is made to stand; a seated passenger
    // keeps the pose. The resets below make ProcessaSaida search again on the new side.
    if (jaFoiProPathEsperarPraDescer) scriptAndante->stand(false);
    pathsSaida.clear();
    pathSaidaAtual = 0;
    jaAchouPathCandidato = jaFoiProPathEsperarPraDescer = false;
    pathDeSaidaMaisProximoCandidato = nullptr;
    AplicaTag(Queue::None);
}

void Passageiros::ProcessaSaida() {
    constexpr float kElbowRoom = 1.2f;
    Ref<Object>& point = pathDeSaidaMaisProximoCandidato;
    if (!hasDoorOnStopSide()) return;
    // The search runs once for each side, since it can take hundreds of physics queries. A failed
    // search is remembered too.
    if (!std::exchange(jaAchouPathCandidato, true)) point = findExitPoint();
    if (!point) {
        // Without an exit point the passenger can't walk out, so they are removed straight from
        // their place once a door is open and the bus is slow.
        if (scriptDoMeuBusaoQueTou->temPortaAberta && busIsSlowEnough()) AcabouDeSair();
        return;
    }
    const auto isLeaving = [](const Object& near) { return near.hasTag(Traffic::strTagPassageiroSaindo); };
    // Joining waits until nobody tagged as leaving is within 1.2 metres of the point, which keeps
    // passengers from landing on top of each other.
    if (!anyNear(point->position(), kElbowRoom, isLeaving)) joinExitPath(*point);
}

Ref<Object> Passageiros::findExitPoint() const {
    constexpr float kStep = 0.2f;
    constexpr float kFarthest = 50;
    const bool left = vaiDescerNaEsquerda;
    // The sphere grows until it touches a marker for the right side, so the result is the nearest
    // to within one step: a collider 1.5 metres away is found at a radius of about 1.6. Among
    // several found in the same step, the last one listed wins.
    for (float radius = kStep; radius <= kFarthest; radius += kStep) {
        Ref<Object> point;
        for (const Ref<Collider>& found : Physics::overlapSphere(object().position(), radius)) {
            Object& near = found->object();
            const auto marker = near.hasTag(PathBus::kExitTag) && near.parent() ? near.get<PathBus>() : nullptr;
            if (marker && marker->ehSaidaEsquerda == left) point = near;
        }
        if (point) return point;
    }
    Log::error("Faltou um path com collider adequado pra esse bus!");
    return {};
}

void Passageiros::joinExitPath(Object& point) {
    jaFoiProPathEsperarPraDescer = true;
    object().setParent(scriptDoMeuBusaoQueTou->object());
    // The passenger is put on the point at once rather than walking there from the seat.
    object().setPosition(point.position());
    pathsSaida = point.parent()->descendants();
    // Joining at index 2 of a six-point path makes index 3 the target. At index 5 the limit keeps
    // the target at 5, the last point, instead of running past the end.
    pathSaidaAtual = std::min(point.siblingIndex() + 1, int(pathsSaida.size()) - 1);
    scriptAndante->walkTo(pathsSaida[pathSaidaAtual]);
    scriptAndante->tahSentado = false;
    scriptAndante->podeAndarAgora = true;
    AplicaTag(Queue::Leaving);
}

bool Passageiros::busIsSlowEnough() const {
    constexpr float kWalkingPaceKmh = 7;
    return scriptDoMeuBusaoQueTou->speedkmh <= kWalkingPaceKmh;
}

void Passageiros::AndaPraSair() {
    constexpr float kAtExitPoint = 0.03f;
    // The turnstile comes first because an exit path may cross it too, and the passenger must then
    // stop before taking the next point.
    if (meetsTurnstile() || !scriptAndante->isWithin(kAtExitPoint, scriptAndante->waypoint)) return;
    const auto marker = targetMarker();
    if (marker && marker->teleportaProProximo) {
        if (!jumpAlong(pathsSaida, pathSaidaAtual)) AcabouDeSair();
        return;
    }
    if (marker && marker->releaseParent) {
        object().setLayer(kAlightedLayer);
        return AcabouDeSair();
    }
    if (marker && marker->esperaNaPortaDeSaida) {
        const auto& door = marker->scriptDaPortaDeSaida;
        // A marker that names no door accepts any open door of the bus.
        const bool open = door ? door->tahAberta : scriptDoMeuBusaoQueTou->temPortaAberta;
        // Checked again on each call while the passenger waits here, so a door that closes or a
        // bus that speeds up holds them back. The farewell comes only once the way is free.
        scriptAndante->podeAndarAgora = open && busIsSlowEnough();
        if (!scriptAndante->podeAndarAgora) return;
        TentaFalar(TipoDeFala::Despedida);
    }
    if (++pathSaidaAtual >= int(pathsSaida.size())) return AcabouDeSair();
    scriptAndante->waypoint = pathsSaida[pathSaidaAtual];
    const Ref<Object> carrier = carrierOf(scriptAndante->waypoint);
    if (!carrier) return AcabouDeSair();
    // The passenger now moves along with the section that holds the next point.
    object().setParent(carrier);
}

void Passageiros::AcabouDeSair() {
    if (const auto place = meuLugarNoBusao ? meuLugarNoBusao->get<lugarNoBusao>() : nullptr)
        place->temGenteMesmo = place->tahOcupado = false;
    meuLugarNoBusao = nullptr;
    if (scriptAndante) scriptAndante->waypoint = nullptr;
    object().setParent(nullptr);
    jaEntrou = false;
    jaDesceu = true;
    // The exchange lets the passenger be counted out only once. The lines below undo the passenger
    // count and the mass that board added.
    if (scriptDoMeuBusaoQueTou && !std::exchange(jaLiberouContagemPassageiroNoBusao, true)) {
        scriptDoMeuBusaoQueTou->AddUmPassageiroNaContagem();
        --scriptDoMeuBusaoQueTou->qtdePassageirosNoBusao;
        scriptDoMeuBusaoQueTou->AlteraMassaBusao(-kg);
    }
    // Removal comes last, and callers return right after AcabouDeSair, because the passenger must
    // not be used any more.
    PassageirosPool::RemovePassageiro(object());
}

} // namespace vantor
