#pragma once

#include "platform/ui/Image.h"

namespace vantor {

/// Loads a scene in the background, behind a round progress bar.
class carregaCenaAsync : public Component {
public:
    Ref<Image> circularSilder;

    Routine AsynchronousLoad(std::string scene);

private:
    void onStart() override;
};

} // namespace vantor
