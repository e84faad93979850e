#pragma once

#include "content/menus/MenuParts.h"

namespace vantor {

class ChoiceScene;

enum class TripStep { Bus, Livery, Map, Line };

/// The frame of every choice scene: the steps along the top, a panel on the right, the list and the way on below.
struct ChoiceLayout {
    ChoiceLayout(ChoiceScene& scene, TripStep step, std::function<void()> confirm);

    /// A picture over all the room that the frame leaves.
    Image& addLargePicture() const;
    /// Says this over the list for as long as it is empty.
    void addEmptyHint(const char* text) const;

    Object& canvas;
    Object& side; ///< A column.
    Ref<Dropdown> list;
    Ref<Label> confirmLabel;
};

} // namespace vantor
