#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class TextField;

/// The parts of the developer console.
class QenConsole : public Component {
public:
    Ref<TextField> txtField;
    Ref<Object> objCanvasAeroForce;
    Ref<Object> objCanvasInspector;
};

} // namespace vantor
