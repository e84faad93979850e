#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// The credits.
class cenaAgradecimentos : public Component {
public:
    void clicouVoltar();
    void clicouFace();
    void clicouBlog();
    void clicouYouTube();
};

} // namespace vantor
