/*
 * Each link holds two closures over one widget and one setting key: one fills the widget from the
 * setting, the other writes it back. A menu builds a table of links and runs it through
 * showSettings and storeSettings.
 */
#include "menus/SettingLinks.h"

#include "core/QenPrefs.h"
#include "platform/scene/Object.h"

namespace vantor {

// The closures copy the key's pointer, not its text, so the key must outlive the link, as a string
// literal does.
SettingLink::SettingLink(Ref<Toggle> toggle, const char* key, bool fallback)
    : show([=] { toggle->setOn(QenPrefs::isOn(key, fallback)); }),
      store([=] { QenPrefs::SetInt(key, toggle->isOn()); }) {}

SettingLink::SettingLink(Ref<Dropdown> list, const char* key, int fallback)
    : show([=] { list->setIndex(QenPrefs::GetInt(key, fallback)); }),
      store([=] { QenPrefs::SetInt(key, list->index()); }) {}

// The fallback's type picks the slider overload: 1 stores an int, 1.0f a float. Here a slider at
// 3.9 is stored as 3.
SettingLink::SettingLink(Ref<Slider> slider, const char* key, int fallback)
    : show([=] { slider->setValue(float(QenPrefs::GetInt(key, fallback))); }),
      store([=] { QenPrefs::SetInt(key, truncateToInt(slider->value())); }) {}

SettingLink::SettingLink(Ref<Slider> slider, const char* key, float fallback)
    : show([=] { slider->setValue(QenPrefs::GetFloat(key, fallback)); }),
      store([=] { QenPrefs::SetFloat(key, slider->value()); }) {}

void showSettings(const SettingLinks& links) {
    for (const SettingLink& link : links) link.show();
}

void storeSettings(const SettingLinks& links) {
    for (const SettingLink& link : links) link.store();
}

// Call it after showSettings, which would set the widget again despite the lock. A link to a
// locked widget still stores the value it shows.
void lockAt(Toggle& toggle, bool on) {
    toggle.setOn(on);
    toggle.interactable = false;
}

void lockAt(Dropdown& list, int index) {
    list.setIndex(index);
    list.interactable = false;
}

void switchOffAndHide(Toggle& toggle) {
    toggle.setOn(false);
    toggle.object().setActive(false);
}

} // namespace vantor
