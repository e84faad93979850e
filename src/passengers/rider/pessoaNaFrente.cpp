/*
 * Makes a passenger wait while someone in the same queue is in front. Each physics step empties
 * the list of nearby triggers and the trigger calls refill it; each frame then judges that list
 * and passes the result to the movement script. After the frame, a timer counts the time spent
 * halted and switches the sensing off and on.
 */
#include "passengers/rider/pessoaNaFrente.h"

#include "passengers/Passageiros.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void pessoaNaFrente::onCreate() {
    if (!scriptPassageiro || !scriptMovimento)
        Log::error("Faltou configurar o script na pessoa {}",
                   (object().parent() ? *object().parent() : object()).name());
    if (strTagAtual.empty()) strTagAtual = Traffic::strTagPeds;
}

bool pessoaNaFrente::isSensing() const {
    return !pulaFrame && scriptPassageiro && scriptMovimento && scriptMovimento->tipoMovimento != PathWalker::kStill;
}

void pessoaNaFrente::onPhysicsStep() {
    if (isSensing()) listaColisores.clear();
}

void pessoaNaFrente::onTriggerStay(Collider& other) {
    if (other.object().hasTag(strTagAtual) && isSensing()) listaColisores.emplace_back(other);
}

// Needs scriptPassageiro, which onFrame makes sure of through isSensing().
bool pessoaNaFrente::isAhead(const Object& trigger) const {
    constexpr float kStraightAhead = 0.9f;
    const Object& own = scriptPassageiro->object();
    const Ref<Object> person = trigger.parent();
    if (!trigger.active() || !trigger.hasTag(strTagAtual) || !person || person.get() == &own) return false;
    const float facing = dot(normalized(person->position() - own.position()), own.forward());
    // With vaiDescer set, 0.9 leaves a cone of about 26 degrees to either side of straight ahead;
    // otherwise the whole half in front counts.
    if (facing <= (scriptPassageiro->vaiDescer ? kStraightAhead : 0)) return false;
    // Two who close in on one door are each in front of the other, and would both wait for ever.
    const auto passenger = person->get<Passageiros>();
    // Equal ranks do not hold each other up, and a person without Passageiros counts as ahead.
    return !passenger || passenger->queueRank() < scriptPassageiro->queueRank();
}

void pessoaNaFrente::onFrame() {
    if (!isSensing()) return;
    ehPraParar = std::ranges::any_of(listaColisores,
                                     [this](const Ref<Collider>& near) { return near && isAhead(near->object()); });
    scriptMovimento->temGenteNaFrenteAndando = ehPraParar;
}

void pessoaNaFrente::onAfterFrame() {
    constexpr float kPause = 2;
    // While pulaFrame is set, onFrame leaves ehPraParar as it was, so the same timer also ends the
    // pause.
    if (!ehPraParar) return;
    temporizador += Time::delta();
    if (temporizador <= kPause) return;
    temporizador = 0;
    pulaFrame = !pulaFrame;
}

} // namespace vantor
