/*
 * Fills spots of the scenery with people who stand or sit, and keeps a separate stock of inactive
 * ones. The pool builds its stock when created, hands people out oldest first and takes them back
 * switched off. A spot does not draw on that stock: it has GetPessoaStatic() make a new person,
 * and holds one at most.
 */
#include "passengers/scenery/SceneryPeople.h"

#include "core/QENCONTROL.h"
#include "platform/math/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Resources.h"
#include "traffic/pools/TemplateSets.h"

#include <fmt/core.h>

namespace vantor {

void PoolPessoasParadas::onCreate() {
    constexpr int kStock = 100;
    // A second pool goes before it builds any stock, so instance stays with the first.
    if (instance) return object().destroy();
    instance = this;
    for (int i = 0; i < kStock; ++i) PutPeopleIntoPool(GetPessoa());
}

Ref<Object> PoolPessoasParadas::GetPessoaStatic() {
    constexpr int kOfEachSex = 10;
    const int draw = Random::range(0, 2 * kOfEachSex);
    const char* sex = draw < kOfEachSex ? "Girl" : "Man";
    // A draw of 7 gives Girl008, and 13 gives Man004.
    return instantiate(Resources::load<Template>(fmt::format("pessoasParadas/{}{:03}", sex, draw % kOfEachSex + 1)));
}

Ref<Object> PoolPessoasParadas::GetPessoa() const { return instantiate(pickTemplate(people)); }

// The person comes out still inactive, and the caller has to switch it on.
Ref<Object> PoolPessoasParadas::GetPeopleFromPool() {
    if (ListaPessoasParadas.empty()) return {};
    const Ref<Object> person = ListaPessoasParadas.front();
    ListaPessoasParadas.erase(ListaPessoasParadas.begin());
    return person;
}

void PoolPessoasParadas::PutPeopleIntoPool(const Ref<Object>& person) {
    if (!person) return;
    ListaPessoasParadas.push_back(person);
    person->setActive(false);
}

void SpawnPedParado::onStart() {
    if (!QENCONTROL::usarPessoasParadasCenario) return object().destroy();
    Spawn();
}

void SpawnPedParado::Spawn() {
    struct PoseKind {
        const char* parameter;
        int poses;
        bool standing;
    };
    // Indexed by tipo, so the rows must keep the order of TipoAnim: sentadoConversando is 2 and
    // takes the third row.
    constexpr PoseKind kKinds[] = {{"emPeConversando", 5, true},
                                   {"emPeSozinho", 5, true},
                                   {"sentadoConversando", 23, false},
                                   {"sentadoSozinho", 5, false}};
    if (temPessoa || !QENCONTROL::usarPessoasNoCenario || (QENCONTROL::TahChovendo && ehAreaDescoberta)) return;
    const Ref<Object> person = PoolPessoasParadas::GetPessoaStatic();
    if (!person) return;
    // Set once a person exists, so that a spot which got none is free for another Spawn().
    temPessoa = true;
    person->setParent(object());
    person->setLocalPosition({});
    person->setLocalRotation({});
    if (const auto anim = person->get<Animator>()) {
        const PoseKind& kind = kKinds[int(tipo)];
        anim->setInt(kind.parameter, Random::range(0, kind.poses));
        if (kind.standing) anim->applyRootMotion = true;
    }
    person->setActive(true);
}

} // namespace vantor
