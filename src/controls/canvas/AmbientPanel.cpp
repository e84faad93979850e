/*
 * Writes the chosen ambient light into the global environment, with the static or dynamic sky
 * deciding which mode a choice leads to. The choices end in useAmbient, which sets the mode before
 * refreshing; the plain white fill leaves the refresh to its caller.
 */
#include "controls/canvas/AmbientPanel.h"

#include "core/QENCONTROL.h"
#include "platform/render/Environment.h"
#include "platform/ui/Widgets.h"

namespace vantor {
namespace {

using enum Environment::Ambient;

void useAmbient(Environment::Ambient mode) {
    environment().ambientMode = mode;
    environment().refreshAmbient();
}

} // namespace

void AmbientPanel::AplicaCorPlanaBranca() {
    Environment& world = environment();
    world.ambientSky = world.ambientEquator = world.ambientGround = Color::white();
    world.ambientMode = Flat;
}

void AmbientPanel::AjusteCorDefault() {
    // White has to be in place before the refresh that useAmbient does.
    if (QENCONTROL::TemCeuEstatico()) AplicaCorPlanaBranca();
    useAmbient(QENCONTROL::TemCeuEstatico() ? Flat : ThreeColor);
}

void AmbientPanel::AjusteCorBaseadaNoCeu() { useAmbient(QENCONTROL::TemCeuEstatico() ? Sky : ThreeColor); }

void AmbientPanel::AjusteCorPersonalizada() {
    environment().ambientSky = customAmbient;
    useAmbient(Flat);
}

void AmbientPanel::AjusteCorTestar() {
    // A missing toggle counts as off, so with neither of these two on the custom colour wins.
    if (tgCorPadrao && tgCorPadrao->isOn())
        AjusteCorDefault();
    else if (tgCorDoCeu && tgCorDoCeu->isOn())
        AjusteCorBaseadaNoCeu();
    else
        AjusteCorPersonalizada();
}

} // namespace vantor
