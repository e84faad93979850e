#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// A seat or a standing place. Its object is on the floor under the passenger's hips, facing as they should.
class lugarNoBusao : public Component {
public:
    bool ehSentado = false;
    bool tahOcupado = false; ///< Handed out, though its passenger may still be outside.
    bool ehAntesDaCatraca = false;
    bool temGenteMesmo = false; ///< Its passenger has boarded.
};

} // namespace vantor
