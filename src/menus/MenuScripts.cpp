/*
 * Holds small behaviours for the menu scenes: some act once on creation or start, while the
 * turning and walking ones move their object a little each frame, scaled by the frame time so that
 * speed does not depend on the frame rate.
 */
#include "menus/MenuScripts.h"

#include "controls/displays/CorDaUI.h"
#include "core/QenPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Host.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

namespace vantor {
namespace {

// A full turn takes 360 / 20 = 18 seconds here, and 24 at the livery rate.
constexpr float kBusTurnRate = 20; ///< Degrees a second.
constexpr float kLiveryTurnRate = 15;

} // namespace

void corDaUiCarrega::onCreate() { CorDaUI::SetCorUICamera(); }

void scriptVersao::onCreate() { txtVersao->text = "v" + Host::version(); }

void rodaBusDemo::onFrame() { object().rotate({0, kBusTurnRate * Time::delta(), 0}); }

void spawnBusuSkin::onFrame() {
    object().rotateAround(object().position(), object().up(), kLiveryTurnRate * Time::delta());
}

void Presentation::onFrame() {
    const Vec3 position = object().position();
    const Vec3 step{-speed * Time::delta(), 0, 0};
    if (left && position.x < float(maxX)) {
        object().translate(step);
    } else if (!rotated) {
        // Without this, the first branch would take over again as soon as x fell below maxX, and
        // the walk back would run on past 0.
        left = false;
        object().rotateAround(position, kUp, 180);
        rotated = true;
    } else if (position.x > 0) {
        object().translate(step);
    } else if (!move) {
        object().rotateAround(position, kUp, -90);
        move = true;
    }
}

void QenCanvasCarregaBusEMapa::onStart() {
    bus = QenPrefs::GetString("bus", "zok");
    pastaBusSkin = QenPrefs::GetString("pastaBusSkin", "onibus/zok/skins/");
    // Joined without a separator, so the stored folder has to end in "/"; the defaults give
    // "onibus/zok/skins/himalaia.png".
    arquivoSkin = pastaBusSkin + "himalaia.png";
    mapa = QenPrefs::GetString("mapa", "CORREDORSP1");
    entrypoint = QenPrefs::GetString("entrypoint", "");
}

void cenasaida::onStart() { Engine::requestQuit(); }

} // namespace vantor
