/*
 * Turns lamps on and off from darkness, rain, settings and camera distance, re-evaluated on a
 * random timer for each lamp. `luzDaRua` prepares its light and glows once in `onStart`, then
 * `LigaDesligaLuz` decides separately on real light, shadows and glows. `DesativaLuzReal` applies
 * a similar test to a whole group of real lights.
 */
#include "world/lamps/StreetLamps.h"

#include "core/QENCONTROL.h"
#include "platform/math/Random.h"
#include "platform/render/Light.h"
#include "world/CameraDistance.h"

namespace vantor {
namespace {

bool isDark() { return QENCONTROL::EhNoite || QENCONTROL::TahChovendo; }

/// Each lamp has its own, so that they do not all switch in one frame.
float refreshPeriod() { return Random::range(1.0f, 3.0f); }

} // namespace

void luzDaRua::onStart() {
    const float delay = refreshPeriod();
    repeatTimer(QENCONTROL::strLigaDesligaLuz, delay, refreshPeriod(), [this] { LigaDesligaLuz(); });
    if (luzReal) setUpRealLight();
    if (temLuzFake1 && luzFake1) luzFake1->setLocalScale(escalaAndroid);
    if (temLuzFake2 && luzFake2) luzFake2->setLocalScale(escalaAndroid);
    // The first timer call is one to three seconds away, so the glows get a provisional state now,
    // without regard to distance.
    showGlows(isDark());
}

void luzDaRua::setUpRealLight() {
    constexpr float kReachWithEffects = 1.5f;
    if (!QENCONTROL::TemLuzReal()) return luzReal->destroy();
    // This multiplies the stored range, so it must run only once per light. A range of 10 becomes
    // 15.
    if (QENCONTROL::TahUsandoEfeitos()) luzReal->range *= kReachWithEffects;
    if (!QENCONTROL::usarSombrasDeNoite) luzReal->shadows = Light::Shadows::None;
}

void luzDaRua::LigaDesligaLuz() {
    // All three start from darkness alone; distance can then only turn the real light and the
    // glows off, each by its own limit.
    ehPraLigar = ehPraLigarReal = ehPraLigarFake = isDark();
    if (ehPraLigar && QENCONTROL::otimizarLuzesDistantes) {
        distDaCam = distanceToCamera(object());
        ehPraLigarReal = distDaCam <= QENCONTROL::distLuzRealPraAtivar;
        ehPraLigarFake = distDaCam <= QENCONTROL::distLuzFakePraAtivar;
    }
    if (QENCONTROL::TemLuzReal() && luzReal) switchRealLight();
    showGlows(ehPraLigarFake);
}

void luzDaRua::switchRealLight() {
    luzReal->setEnabled(ehPraLigarReal);
    // With night shadows off, the `None` set by `setUpRealLight` stays in force.
    if (!ehPraLigarReal || !QENCONTROL::usarSombrasDeNoite) return;
    // `distDaCam` is measured only while distant lights are being optimised. If that was never on,
    // it is still 0 and the lamp counts as near.
    ehPraLigarSombras = distDaCam <= QENCONTROL::distLuzRealPraAtivarSobras;
    luzReal->shadows = ehPraLigarSombras ? Light::Shadows::Soft : Light::Shadows::None;
}

void luzDaRua::showGlows(bool shown) {
    if (temLuzFake1) setActive(luzFake1, shown);
    if (temLuzFake2) setActive(luzFake2, shown);
}

void DesativaLuzReal::onStart() {
    // Returning here keeps the timer from being started for an object that is being destroyed.
    if (!QENCONTROL::TemLuzReal()) return object().destroy();
    repeatTimer(QENCONTROL::strLigaDesligaLuz, 0, refreshPeriod(), [this] { LigaDesligaLuz(); });
}

void DesativaLuzReal::LigaDesligaLuz() {
    // `noite` ignores rain, and even `sempreLigada` is still subject to the distance limit below.
    ehPraLigar = qdLigar == tiposDeLigar::sempreLigada ||
                 (qdLigar == tiposDeLigar::noiteOuChuva ? isDark() : QENCONTROL::EhNoite);
    ehPraLigarReal = ehPraLigar;
    if (ehPraLigar && QENCONTROL::otimizarLuzesDistantes) {
        distDaCam = distanceToCamera(object());
        ehPraLigarReal = distDaCam <= QENCONTROL::distLuzRealPraAtivar;
    }
    setActive(objFilhos, ehPraLigarReal);
}

} // namespace vantor
