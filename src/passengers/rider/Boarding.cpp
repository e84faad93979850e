// A passenger's way from the stop to a place in the bus.
#include "bus/QENControlesBus.h"
#include "bus/doors/Catraca.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "core/QENCONTROL.h"
#include "passengers/Passageiros.h"
#include "passengers/PathBus.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/QENBusStop.h"
#include "passengers/VozesPassageiros.h"
#include "platform/math/Random.h"
#include "platform/scene/Find.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

// Checks the stop, the place and the door afresh on each call, because the bus may leave, a
// reservation may lapse or a door may close while the passenger is still walking.
void Passageiros::ProcessaEntrada() {
    PodeAndarAteAPorta = false;
    if (!meuPonto || !meuPonto->temBusaoNoPonto || !meuPonto->scriptPortasBusaoNoPonto) return;
    if (QENCONTROL::soEntrarComLetreiroCerto && !meuPonto->podemEntrar) return;
    if (!holdsPlace()) {
        // Those who do have a place must not queue behind someone who is staying.
        scriptAndante->podeAndarAgora = false;
        return AplicaTag(Queue::None);
    }
    portaEscolhidaEntrada = pegaPortaEntradaAberta();
    PodeAndarAteAPorta = bool(portaEscolhidaEntrada);
    scriptAndante->podeAndarAgora = PodeAndarAteAPorta;
    if (!PodeAndarAteAPorta) return;
    AplicaTag(Queue::Boarding);
    // Pedestrians who were not made by a stop get the tag but are not led to the door.
    if (!scriptAndante->ehPedNoPonto) return;
    scriptAndante->walkTo(portaEscolhidaEntrada->object());
    if (scriptAndante->isWithin(kAtPoint, scriptAndante->waypoint)) board();
}

bool Passageiros::holdsPlace() {
    // The bus frees idle reservations without telling their holders, so someone else may have taken this one.
    const auto place = meuLugarNoBusao ? meuLugarNoBusao->get<lugarNoBusao>() : nullptr;
    // A reserved place is still good as long as nobody is actually in it; board sets temGenteMesmo
    // when its holder comes in.
    if (place && !place->temGenteMesmo) return true;
    meuLugarNoBusao = nullptr;
    // On success meuLugarNoBusao must be set, since board uses it without a check.
    return meuPonto->scriptPortasBusaoNoPonto->ReservaLugar(object());
}

Ref<QENCadaPortaBus> Passageiros::pegaPortaEntradaAberta() const {
    const QENCtrlPortasPeds& doors = *meuPonto->scriptPortasBusaoNoPonto;
    // Takes the first open door in list order on the stop's side, not the nearest one.
    for (const auto& door : meuPonto->ehEsquerda ? doors.PortasEntradasEsquerdas : doors.PortasEntradasDireitas) {
        if (door && door->tahAberta) return door;
    }
    return {};
}

void Passageiros::board() {
    const Ref<Object> player = findTagged(Traffic::strTagPlayer);
    scriptDoMeuBusaoQueTou = player ? player->get<QENControlesBus>() : nullptr;
    // Nothing has been changed up to here, so the passenger stays in the queue and can try again.
    if (!scriptDoMeuBusaoQueTou) return;
    QENControlesBus& bus = *scriptDoMeuBusaoQueTou;

    PodeAndarAteAPorta = false;
    jaEntrou = PodeAndarDentroDoBus = podeAddForcaPqEntrouOuSaiu = true;
    // AcabouDeSair takes back both this count and the mass below; a change to one side needs the
    // same change to the other.
    ++bus.qtdePassageirosNoBusao;
    bus.AlteraMassaBusao(kg);
    esseBusuTemPortaEsquerda = bus.qtdePortasEsquerdas > 0;
    object().setParent(player);
    object().setLayer(player->layer());
    lugarNoBusao& place = *meuLugarNoBusao->get<lugarNoBusao>();
    place.temGenteMesmo = place.tahOcupado = true;
    scriptCatraca = bus.posCatraca ? bus.posCatraca->get<Catraca>() : nullptr;

    // The door's first child is the path to places before the turnstile, the second the path to
    // those behind it. If that child is absent, pathsInternos stays as it was.
    if (const auto path = portaEscolhidaEntrada->object().child(ehLugarAntesDaCatraca ? 0 : 1))
        pathsInternos = path->descendants();
    pathAtual = 0;
    // When jumpAlong finds no way on, the passenger goes to the place directly.
    if (!jumpAlong(pathsInternos, pathAtual)) SentouNoLugar();
    // vaiDescerNaEsquerda still holds the side of the boarding stop, so people who board on the
    // left don't greet.
    if (!vaiDescerNaEsquerda) TentaFalar(TipoDeFala::Saudacao);
}

void Passageiros::ProcessaEntradaCaminhadaNoBusao() {
    constexpr float kPlaceWithinReach = 1.3f;
    if (meetsTurnstile()) return;
    // Being held at the turnstile also ends the call here, as podeAndarAgora is then false.
    if (!scriptAndante->podeAndarAgora || !scriptAndante->isWithin(kAtPoint, scriptAndante->waypoint)) return;
    if (const auto marker = targetMarker(); marker && marker->teleportaProProximo) {
        if (!jumpAlong(pathsInternos, pathAtual)) SentouNoLugar();
        return;
    }
    const Ref<Object> next = ++pathAtual < int(pathsInternos.size()) ? pathsInternos[pathAtual] : nullptr;
    scriptAndante->waypoint = next;
    // At the end of the path, or with the place gone, the passenger stops walking and settles
    // where that leaves them.
    if (!next || !meuLugarNoBusao) return SentouNoLugar();
    const auto isNearNext = [&](const Object& thing) {
        return distance(next->position(), thing.position()) <= kPlaceWithinReach;
    };
    // The seats just behind the turnstile are within reach from before it.
    const bool paysFirst =
        scriptCatraca && !jaPassouNaCatraca && !ehLugarAntesDaCatraca && isNearNext(scriptCatraca->object());
    // The walk ends early if the next point is within 1.3 metres of the place; at 1.2 metres, for
    // example, SentouNoLugar covers the rest by setting the pose.
    if (isNearNext(*meuLugarNoBusao) && !paysFirst) SentouNoLugar();
}

bool Passageiros::meetsTurnstile() {
    constexpr float kAtTurnstile = 0.05f;
    // Answers true only on the call that starts the routine. After that jaPassouNaCatraca keeps it
    // false, so nobody pays twice, even when the exit path leads past the turnstile again.
    if (!scriptCatraca || jaPassouNaCatraca || !scriptAndante->isWithin(kAtTurnstile, scriptCatraca->object()))
        return false;
    startRoutine(FinalizaPassadaNaCatraca());
    return true;
}

Routine Passageiros::FinalizaPassadaNaCatraca() {
    jaPassouNaCatraca = true;
    // Stands still while someone else is in the turnstile and until the payment is done.
    scriptAndante->podeAndarAgora = false;
    const Ref<Catraca> turnstile = scriptCatraca;
    while (turnstile && turnstile->passageiroNaCatraca) co_await seconds(1);
    if (turnstile) turnstile->passageiroNaCatraca = this;
    // Frees the turnstile however the routine ends, even if it is destroyed during a wait.
    // Otherwise the next passenger would stay in the loop above for good.
    const ScopeGuard release([turnstile] {
        if (turnstile) turnstile->passageiroNaCatraca = nullptr;
    });

    if (scriptDoMeuBusaoQueTou) scriptDoMeuBusaoQueTou->TocaValidador();
    co_await seconds(Random::range(0.3f, 3.0f));
    scriptAndante->podeAndarAgora = true;
    if (scriptDoMeuBusaoQueTou) scriptDoMeuBusaoQueTou->TocaCatraca();
    // The passenger already walks on during this wait but still holds the turnstile, so the next
    // one follows at a distance. In all it is held for 1.3 to 6 seconds.
    co_await seconds(Random::range(1.0f, 3.0f));
}

void Passageiros::SentouNoLugar() {
    AplicaTag(Queue::None);
    PodeAndarDentroDoBus = false;
    scriptAndante->stand(passageiroSentadoNoBusao);
    if (meuLugarNoBusao) {
        // As a child of the place, the passenger travels with the bus without any further movement
        // of their own.
        object().setParent(meuLugarNoBusao);
        object().setPose(meuLugarNoBusao->position(), meuLugarNoBusao->rotation());
        if (passageiroSentadoNoBusao) sittingDown_ = startRoutine(SentaBonecoSemZoarAnimacao());
    }
    // The first decision comes after 100 to 200 seconds. The interval for later ones is drawn once
    // and then stays the same for this passenger.
    const float delay = Random::range(100.0f, 200.0f);
    repeatTimer(Traffic::strDecideSeVaiDescer, delay, Random::range(30.0f, 180.0f), [this] { DecideSeVaiDescer(); });
}

Routine Passageiros::SentaBonecoSemZoarAnimacao() {
    // The figure changes its pose out of sight.
    constexpr float kUnderTheRoad = 10;
    object().setPosition(object().position() - kUp * kUnderTheRoad);
    co_await seconds(0.3f);
    // The place is the parent, so a local position of zero brings the figure back to it even
    // though the bus has moved on. If the place was given up during the wait, the figure is left
    // alone.
    if (meuLugarNoBusao) object().setLocalPosition({});
}

} // namespace vantor
