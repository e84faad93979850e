#pragma once

#include "content/ui/Kit.h"
#include "controls/QenMobileControls.h"
#include "menus/translation/TraduzCanvasGame.h"

namespace vantor {

class QENControlesBus;

/// Makes widgets show the game's state: it runs its rules in every frame.
class HudMirror : public Component {
public:
    std::vector<std::function<void()>> rules;

private:
    void onAfterFrame() override;
};

/// What the builders of the control canvas share.
struct Hud {
    using Operation = void (QenMobileControls::*)();
    using BusTest = std::function<bool(const QENControlesBus&)>;

    static constexpr float kMargin = 14; ///< From the edge of the screen.
    static constexpr float kKeySide = 52;
    static constexpr float kKeyGap = 6;

    /// A square button over the 3D view.
    struct KeyLook {
        std::string name;
        std::string icon; ///< Without one it shows `tooltip`, which is then a letter or two.
        std::string tooltip;
        std::string shortcut; ///< Printed on it for those who drive with a keyboard.
    };

    Object& root;
    Object& driving; ///< Hidden while the game is paused.
    QenMobileControls& controls;
    TraduzCanvasGame& texts;
    HudMirror& mirror;

    std::function<void()> call(Operation operation) const;
    void always(std::function<void()> rule) const { mirror.rules.push_back(std::move(rule)); }
    /// The rule runs only while there is a bus.
    void withBus(std::function<void(const QENControlesBus&)> rule) const;

    /// A child that the interface cycle fades.
    Object& addFading(Object& parent, std::string name, const Place& place) const;
    /// A row of keys, as wide as they need.
    Object& addKeyRow(Object& parent, std::string name, Vec2 anchor, Vec2 margin) const;
    Object& addKey(Object& parent, const KeyLook& look, Operation operation) const;
    /// Its face alone, for an on-screen control of type T.
    template <class T> T& addHeldKey(Object& parent, const KeyLook& look) const {
        T& control = addKeyFace(parent, look).template add<T>();
        control.tooltip = look.tooltip;
        return control;
    }
    Object& addKeyFace(Object& parent, const KeyLook& look) const;
    /// Lights a button's icon and rim while the test holds, as a tell-tale.
    void lightWhen(Object& button, Color color, std::function<bool()> test) const;
    void lightWhen(Object& button, Color color, BusTest test) const;
    /// A hidden pop-up panel, of those that replace each other.
    Ui::Window addPopup(std::string name, std::string title, float width) const;
    bool popupShows() const;
};

/// The name on the first key that is bound to an action.
std::string shortcutOf(std::string_view action);

// The parts of the canvas, each in the file of its name.
void addDrivingControls(const Hud& hud);
void addDashboard(const Hud& hud);
void addCameraControls(const Hud& hud, MouseOrbitCamera& camera);
void addMinimap(const Hud& hud);
void addDriveOffGuide(const Hud& hud);
void addPauseMenu(const Hud& hud);
void addControlOptions(const Hud& hud);
void addBusPanels(const Hud& hud);
void addGamePanels(const Hud& hud);
void addSceneryPanels(const Hud& hud);
void addDesktopOverlay(const Hud& hud);

} // namespace vantor
