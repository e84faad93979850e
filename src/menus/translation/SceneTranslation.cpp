/*
 * Reads the "idioma" setting, taken as "en-US" when unset, and on creation lets the subclass write
 * its English texts if it matches.
 */
#include "menus/translation/SceneTranslation.h"

#include "core/QenPrefs.h"
#include "platform/ui/Label.h"

namespace vantor {
namespace {

constexpr const char* kEnglish = "en-US";

std::string language() { return QenPrefs::GetString("idioma", kEnglish); }

} // namespace

bool SceneTranslation::wantsEnglish() { return language() == kEnglish; }

void SceneTranslation::onCreate() { AplicaTraducao(language()); }

// The match is exact: "en" or "en-GB" changes nothing, and Portuguese is never put back.
void SceneTranslation::AplicaTraducao(const std::string& lang) {
    if (lang == kEnglish) applyEnglish();
}

void SceneTranslation::setTexts(std::initializer_list<Line> lines) {
    for (const auto& [label, text] : lines)
        if (label) label->text = text;
}

} // namespace vantor
