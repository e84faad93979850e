#pragma once

#include "platform/ui/UiFrame.h"
#include "platform/ui/Widget.h"

namespace vantor::UiTree {

// Walks over what the running canvases show.

/// Brings the layouts up to date. They are left alone in frames that neither draw nor point at anything.
void refresh();
/// Every running widget, back to front.
void visit(const std::function<void(Widget&, const UiFrame&)>& visitor);
/// The topmost object that takes the pointer there.
Ref<Object> objectAt(Vec2 pixels);

} // namespace vantor::UiTree
