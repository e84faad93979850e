/*
 * Runs a passenger's journey as a chain of flags in PassengerJourney: board, walk to a place,
 * ride, then join the exit path and leave. onFrame picks the step from those flags, while
 * onAfterFrame times the complaints and onPhysicsStep applies the push of stepping on or off.
 * onDisable resets the flags, so that the same object can start a new journey.
 */
#include "passengers/Passageiros.h"

#include "bus/QENControlesBus.h"
#include "passengers/PathBus.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/QENBusStop.h"
#include "passengers/rider/pessoaNaFrente.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void Passageiros::onCreate() {
    scriptAndante = object().get<PedsQENSegueWayPoint>();
    kg = float(Random::range(60, 90));
}

void Passageiros::onFrame() {
    if (!scriptAndante || jaDesceu) return;
    if (!jaEntrou) ProcessaEntrada();
    // jaEntrou is tested again because ProcessaEntrada has just run; a change made there counts in
    // this same frame. The exit path flag below works likewise.
    if (!jaEntrou || !scriptDoMeuBusaoQueTou) return;
    if (PodeAndarDentroDoBus) return ProcessaEntradaCaminhadaNoBusao();
    if (!vaiDescer || sittingDown_.running()) return;
    TrocaDeLadoPraDescer();
    if (!jaFoiProPathEsperarPraDescer) ProcessaSaida();
    if (jaFoiProPathEsperarPraDescer) AndaPraSair();
}

void Passageiros::onAfterFrame() {
    constexpr float kBetweenComplaints = 10;
    if (!jaEntrou) return;
    contadorTempoFala += Time::delta();
    if (contadorTempoFala < kBetweenComplaints) return;
    contadorTempoFala = 0;
    ReclamaDaVelocidade();
}

void Passageiros::onPhysicsStep() {
    // The exchange clears the request even when the bus cannot take the force, so a push lasts one
    // step and is not saved for later.
    if (!std::exchange(podeAddForcaPqEntrouOuSaiu, false)) return;
    const auto& bus = scriptDoMeuBusaoQueTou;
    if (!bus || !bus->temNovaSuspensao || !bus->corpoRigido) return;
    bus->corpoRigido->addForceAt(-kUp * kg * bus->multiplicadorForcaPessoaEntrando, object().position());
}

void Passageiros::onTriggerExit(Collider& other) {
    if (!other.object().hasTag(QENBusStop::kTag)) return;
    if (const auto stop = other.object().get<QENBusStop>()) complainOfMissedStop(*stop);
}

void Passageiros::onDisable() {
    AplicaTag(Queue::None);
    // Assigns the base part alone, so kg, meuSexo and the trigger references survive.
    static_cast<PassengerJourney&>(*this) = {};
    cancelTimer(Traffic::strDecideSeVaiDescer);
}

void Passageiros::AplicaTag(Queue queue) {
    constexpr std::string_view kTags[] = {Traffic::strTagPeds, Traffic::strTagPassageiroEntrando,
                                          Traffic::strTagPassageiroSaindo};
    // Indexed by Queue, so the tags must keep the order of the enum.
    const std::string_view tag = kTags[int(queue)];
    if (!objTriggerNasCostas || objTriggerNasCostas->hasTag(tag)) return;
    if (scriptTriggerPessoaNaFrente) scriptTriggerPessoaNaFrente->strTagAtual = tag;
    objTriggerNasCostas->setTag(tag);
    objTriggerNasCostas->setActive(queue != Queue::None);
}

std::tuple<int, float, std::uint64_t> Passageiros::queueRank() const {
    // Compared first, then the distance to the target, then the id to settle ties. Someone at
    // point 2 of 5 on the way out gets 3, and someone boarding at point 3 gets -3.
    const int stage = jaFoiProPathEsperarPraDescer ? int(pathsSaida.size()) - pathSaidaAtual : -pathAtual;
    const Ref<Object> target = scriptAndante ? scriptAndante->waypoint : nullptr;
    return {stage, target ? distance(target->position(), object().position()) : 0, id()};
}

Ref<PathBus> Passageiros::targetMarker() const {
    return scriptAndante->waypoint ? scriptAndante->waypoint->get<PathBus>() : nullptr;
}

bool Passageiros::jumpAlong(const Points& path, int& index) {
    const auto pointAt = [&](int at) { return at < int(path.size()) ? path[at] : nullptr; };
    const Ref<Object> landing = pointAt(index + 1);
    const Ref<Object> target = pointAt(index + 2);
    // With four points, index 0 lands on 1, heads for 2 and becomes 2. The next call finds no
    // point 4, so it places the passenger on 3 and leaves index at 2. An empty slot ends the path
    // too.
    if (!target) {
        if (landing) object().setPosition(landing->position());
        return false;
    }
    scriptAndante->jumpTo(landing, target);
    index += 2;
    return true;
}

} // namespace vantor
