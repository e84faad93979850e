#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class Passageiros;

/// The turnstile, which passengers take one at a time.
class Catraca : public Component {
public:
    Ref<Passageiros> passageiroNaCatraca;
};

} // namespace vantor
