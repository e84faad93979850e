#pragma once

#include "content/Content.h"
#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "menus/MenuScene.h"
#include "platform/files/Files.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widgets.h"
#include "support/UiTest.h"

namespace vantor {

/// The real menus, starting at the entry menu of a first run.
class MenuTest : public UiTest {
protected:
    MenuTest() {
        registerContent();
        open(MenuScene::kEntry);
    }

    void open(const std::string& scene) {
        Scenes::load(scene);
        frames(3);
    }
    void press(std::string_view widget) {
        click(widget);
        frames(3);
    }
    void pressKey(Key key) {
        type(key);
        frames(3);
    }
    /// Starts a trip with the choices on offer, as a player who only confirms them would.
    void tripFromTheMenu() {
        open(MenuScene::kEntry);
        press("Iniciar");
        confirmIntoTrip();
    }
    /// Confirms each choice page until the trip has begun.
    void confirmIntoTrip() {
        const auto choosing = [] {
            return Scenes::mainName().starts_with("LOAD") || Scenes::mainName().starts_with("aviso");
        };
        for (int page = 0; page < 7 && choosing(); ++page) press("Confirmar");
        for (int frame = 0; frame < 60 * 120 && !onTrip(); ++frame) frames(1);
        ASSERT_TRUE(onTrip()) << Scenes::mainName();
        frames(120);
    }
    static bool onTrip() {
        return QenMobileControls::instance && QenMobileControls::instance->scriptControlesBus &&
               !QenMobileControls::instance->telaAguarde->active();
    }
    static Object& canvas() {
        for (const auto& root : Scenes::roots(Scenes::mainName()))
            if (root->name() == "Canvas") return *root;
        throw std::runtime_error("no menu is open");
    }
    template <class T> static T& widget(std::string_view name) { return *canvas().findDescendant(name)->get<T>(); }
    static int number(std::string_view key) { return QenPrefs::GetInt(key, -1); }
    static std::string text(std::string_view key) { return QenPrefs::GetString(key, ""); }
};

} // namespace vantor
