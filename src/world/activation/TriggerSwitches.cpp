/*
 * Switches a referenced object as a collider tagged as the player enters or leaves a trigger. The
 * two components act in opposite senses: `QENBlocos` hides on entry, the other shows. Neither sets
 * a state at start, so the object stays as the scene left it until the first crossing.
 */
#include "world/activation/TriggerSwitches.h"

#include "platform/input/Input.h"

namespace vantor {
namespace {

bool isPlayer(const Collider& collider) {
    return collider.object().hasTag(AtivaDesativaObjetoViaTrigger::strTagPlayer);
}

} // namespace

void QENBlocos::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) setActive(objetoPraAtivarOuDesativar, false);
}

void QENBlocos::onTriggerExit(Collider& other) {
    if (isPlayer(other)) setActive(objetoPraAtivarOuDesativar, true);
}

void AtivaDesativaObjetoViaTrigger::onFrame() {
    constexpr float kStep = 100;
    // Acting on release gives one step of 100 for each key press, however long it is held.
    if (Input::released(Key::Z)) widen(kStep);
    if (Input::released(Key::X)) widen(-kStep);
}

void AtivaDesativaObjetoViaTrigger::widen(float metres) {
    distanciaPraChecar += metres;
    if (c) c->setRadius(distanciaPraChecar);
}

void AtivaDesativaObjetoViaTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) AtivaObj(true);
}

void AtivaDesativaObjetoViaTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) AtivaObj(false);
}

} // namespace vantor
