#pragma once

#include "platform/ui/Widgets.h"

#include <functional>
#include <vector>

namespace vantor {

/// Ties a widget to a setting, so that one table serves both to fill a scene and to store it.
struct SettingLink {
    SettingLink(Ref<Toggle> toggle, const char* key, bool fallback);
    SettingLink(Ref<Dropdown> list, const char* key, int fallback);
    /// Stores the value without its fraction.
    SettingLink(Ref<Slider> slider, const char* key, int fallback);
    SettingLink(Ref<Slider> slider, const char* key, float fallback);

    std::function<void()> show;
    std::function<void()> store;
};
using SettingLinks = std::vector<SettingLink>;

void showSettings(const SettingLinks& links);
void storeSettings(const SettingLinks& links);

/// Gives a widget a value that the player cannot change.
void lockAt(Toggle& toggle, bool on);
void lockAt(Dropdown& list, int index);
void switchOffAndHide(Toggle& toggle);

} // namespace vantor
