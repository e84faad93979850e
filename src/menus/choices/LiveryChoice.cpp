/*
 * Passes the chosen caption to the derived class's storeLivery and goes on to the map choice, and
 * works out the name and livery folder of the chosen built-in bus.
 */
#include "menus/choices/LiveryChoice.h"

#include "core/QenPrefs.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void LiveryChoice::SalvaSkinEVaiProMapa() {
    if (!textoNomeSkin->text.empty()) storeLivery(textoNomeSkin->text);
    QenPrefs::Save();
    Scenes::load(MenuScene::kMap);
}

void BuiltInBusLiveryChoice::readChosenBus() {
    nomeDoBus = QenPrefs::GetString("bus", "zok");
    pastaDaSkin = "onibus/" + nomeDoBus + "/skins/";
}

} // namespace vantor
