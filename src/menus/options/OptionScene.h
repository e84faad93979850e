#pragma once

#include "menus/SettingLinks.h"

namespace vantor {

/// A page of options. It shows the settings when it is created, and stores them only when the player leaves it.
class OptionScene : public Component {
public:
    void CarregaOpcoes();
    void SalvaOpcoes();
    /// Stores, and leaves. Escape does the same.
    void clicouVoltar();

protected:
    /// Asks whether to keep a toggle that the player has just switched on.
    void warnAbout(const Ref<Toggle>& toggle, const std::string& warning) const;

private:
    virtual SettingLinks settings() const = 0;
    /// For what does not fit the table, and for the widgets that are locked.
    virtual void afterShowing() {}
    virtual void afterStoring() {}
    virtual void leave();

    void onCreate() override { CarregaOpcoes(); }
    void onStart() override { startRoutine(allowWarningsLater()); }
    void onFrame() override;
    Routine allowWarningsLater();

    bool warningsAllowed_ = false;
};

} // namespace vantor
