/*
 * Eases a door's leaves towards the pose that tahAberta asks for, and passes that state to the
 * lamp and the bus, for as long as SetPodeAnimar allows.
 */
#include "bus/doors/QENCadaPortaBus.h"

#include "bus/QENControlesBus.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"

namespace vantor {

void QENCadaPortaBus::onCreate() {
    if (!scriptQenControlesBus) scriptQenControlesBus = findComponent<QENControlesBus>();
}

void QENCadaPortaBus::SetPodeAnimar() {
    constexpr float kAnimationSeconds = 7;
    // Drops the earlier countdown, so that a second command gets its full 7 seconds.
    cancelTimers();
    podeAnimar = true;
    startTimer("CancelaPodeAnimar", kAnimationSeconds, [this] { CancelaPodeAnimar(); });
}

void QENCadaPortaBus::onFrame() {
    if (!podeAnimar) return;
    setActive(luzDaPorta, tahAberta);
    if (bool* flag = scriptQenControlesBus ? scriptQenControlesBus->doorFlag(int(tipoPorta)) : nullptr)
        *flag = tahAberta;
    turnLeaves(objPortaFolha1, grausGirarFolha1, tempoAberturaF1);
    turnLeaves(objPortaFolha2, grausGirarFolha2, tempoAberturaF2);
}

Vec3 QENCadaPortaBus::leafPose(float openDegrees) const {
    // With the default angles and openDegrees at 90, open gives (-90, 90, 0) and closed (-90, 0,
    // 0).
    if (veioDoBlender) return {rotacaoXpadrao, tahAberta ? openDegrees : rotacaoYpadrao, rotacaoZpadrao};
    if (!tahAberta) return {};
    return veioDoMod000 ? Vec3(0, openDegrees, 0) : Vec3(0, 0, openDegrees);
}

void QENCadaPortaBus::turnLeaves(const std::vector<Ref<Object>>& leaves, float openDegrees, float rate) const {
    const Quat target = fromEuler(leafPose(openDegrees));
    for (const auto& leaf : leaves) {
        // Turns by a share of what remains, so the leaf slows down as it nears the target.
        if (leaf) leaf->setLocalRotation(slerp(leaf->localRotation(), target, rate * Time::delta()));
    }
}

} // namespace vantor
