#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class Animator;

/// An example of a component that is found, or made, on first use.
class animControllers : public Component {
public:
    Ref<Animator> controllerAnda;
    Ref<Animator> controllerSentado;
    Ref<Animator> controllerIdle;

    static animControllers& instance();
    void DoSomeThing();
};

} // namespace vantor
