#pragma once

#include "platform/scene/Component.h"

#include <initializer_list>
#include <string>

namespace vantor {

class Label;

/// Scenes are written in Portuguese. One of these puts its scene's labels into English when it is created, if the
/// language setting asks for that.
class SceneTranslation : public Component {
public:
    static bool wantsEnglish();
    void AplicaTraducao(const std::string& lang);

protected:
    struct Line {
        const Ref<Label>& label;
        const char* text;
    };
    /// A label that the scene lacks is skipped.
    static void setTexts(std::initializer_list<Line> lines);

private:
    virtual void applyEnglish() = 0;
    void onCreate() override;
};

/// For a text that no translation component looks after.
inline const char* inLanguage(const char* portuguese, const char* english) {
    return SceneTranslation::wantsEnglish() ? english : portuguese;
}

} // namespace vantor
