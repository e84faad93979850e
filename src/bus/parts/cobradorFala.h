#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace vantor {

class AudioClip;
class AudioSource;

/// The conductor's signal to the driver that everybody has got off.
class cobradorFala : public Component {
public:
    Ref<AudioSource> somFonte;
    std::vector<std::shared_ptr<AudioClip>> sonsCobradorFechouBarulhos;

    void tocaSomCobrador();
};

} // namespace vantor
