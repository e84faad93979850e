#include "menus/pages/Notices.h"

#include "core/QenPrefs.h"
#include "platform/scene/Scenes.h"

namespace vantor {

void NoticePage::Continuar(bool desativarMsg) {
    if (desativarMsg) QenPrefs::SetInt("mostrarAvisoDeCompatibilidade", 0);
    Scenes::load(nextScene());
}

void NoticePage::applyEnglish() {
    setTexts({
        {textoAviso, englishNotice()},
        {textoBotaoContinuar, "Continue..."},
        {textoBotaoDesativarEContinuar, "Ok, I got it. Don't show it again..."},
    });
}

const char* avisoCompatibilidade::englishNotice() const {
    return "Vantor Bus needs OpenGL 3.3 and about 400 MB of free memory. You can drive with a keyboard, a mouse, a "
           "touch screen or a steering wheel.\n\n"
           "If the game runs slowly, open the options on the start screen and choose Med or Low. A shorter view "
           "distance, fewer mirrors and lighter traffic help the most.";
}

const char* avisoRecursos::englishNotice() const {
    return "Choose a bus, a livery and a route. Work the doors, lights and gears, pick up passengers at the stops and "
           "share the road with the traffic, by day, by night or in the rain.\n\n"
           "You can add your own liveries, destination signs and bus mods. The game is for one player: there is no "
           "online mode.";
}

} // namespace vantor
