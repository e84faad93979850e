#pragma once

#include "platform/ui/Widgets.h"

namespace vantor {

/// A step on the road into a trip: one list, stepped by arrows, with a way on and a way back.
/// What is chosen is the list's caption, never its index.
class ChoiceScene : public Component {
public:
    /// Moves the selection by -1 or +1, round the ends.
    void SetasVoltarAvancar(int indice);
    void goBack();

protected:
    static void replaceOptions(Dropdown& list, const std::vector<std::string>& options);
    /// An empty choice leaves the setting as it is, and gives false.
    static bool storeChoice(const char* key, const std::string& choice);
    /// Lets go of the picture before it. With none, the preview shows nothing.
    static void showPreview(const Ref<Image>& preview, TexturePtr picture);

private:
    virtual Dropdown& list() const = 0;
    virtual void confirm() = 0;
    virtual std::string previousScene() const = 0;
    void onFrame() override;
};

} // namespace vantor
