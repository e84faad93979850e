/*
 * Switches scenery by its distance from the main camera, polled on timers or routines rather than
 * every frame. Two components switch a whole object, while `AtivaDesativaObjetoLonge` switches
 * only renderers, so its objects stay active. The preparer builds such a switch around an existing
 * object.
 */
#include "world/activation/DistanceSwitches.h"

#include "platform/math/Random.h"
#include "world/CameraDistance.h"

namespace vantor {

void QENAtivaCenarioPerto::onCreate() {
    setActive(objPraAtivar, false);
    startRoutine(watchCamera());
}

Routine QENAtivaCenarioPerto::watchCamera() {
    constexpr float kPeriod = 0.3f;
    while (objPraAtivar) {
        // Reading the object's real state on each pass means a change made elsewhere is corrected
        // within about 0.3 seconds. The loop ends once the reference is empty.
        tavaAtivo = objPraAtivar->active();
        tahPerto = distanceToCamera(object()) < distanciaPraChecar;
        if (tahPerto != tavaAtivo) objPraAtivar->setActive(tahPerto);
        co_await seconds(kPeriod);
    }
}

void AtivaDesativaFilhoLonge::onStart() {
    // The random period spreads the checks of many instances over different frames.
    if (filhoPraDesativar)
        repeatTimer("AtivaOuNaoFilho", 0.5f, Random::range(0.5f, 4.0f), [this] { AtivaOuNaoFilho(); });
}

void AtivaDesativaFilhoLonge::AtivaOuNaoFilho() {
    distanciaDoPlayer = distanceToCamera(object());
    setActive(filhoPraDesativar, distanciaDoPlayer < distanciaPraMostrar);
}

void AtivaDesativaObjetoLonge::at() {
    const bool near = distanceToCamera(object()) < distanciaPraChecar;
    for (const Ref<Renderer>& renderer : listaDeRenderers) {
        if (renderer) renderer->setEnabled(near);
    }
}

Routine AtivaDesativaObjetoLonge::ProcessaAtivacao() {
    while (true) {
        at();
        co_await seconds(Random::range(0.5f, 2.0f));
    }
}

void AtivaOuDesativaViaTriggerPREPARADOR::inicioOuawake() {
    constexpr int kSwitchLayer = 30;
    Object& holder = Object::create(object().name());
    holder.setLayer(kSwitchLayer);
    // The holder takes over pose and parent before the object moves under it. Afterwards
    // `object().parent()` would be the holder itself.
    holder.setPose(object().position(), object().rotation());
    holder.setParent(object().parent());
    object().setParent(holder);
    auto& distant = holder.add<AtivaDesativaObjetoLonge>();
    distant.objPraDesativar = object();
    // The list is gathered once, so renderers added to the object later are not switched.
    distant.listaDeRenderers = object().getAllInChildren<Renderer>();
    distant.distanciaPraChecar = distanciaDoTrigger;
}

} // namespace vantor
