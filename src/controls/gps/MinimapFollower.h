#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Keeps the minimap's camera above the player's bus, looking down, with the way ahead at the top.
class MinimapFollower : public Component {
public:
    Ref<Object> display; ///< The camera draws only while this is shown.
    float height = 150;
    float lead = 0.35f; ///< How far below the middle the bus appears, as a share of half the picture.

private:
    void onAfterFrame() override;

    float sinceDrawn_ = 0;
};

} // namespace vantor
