#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// The root of a map's routes. It shows only the route of the chosen line.
class rootGPS : public Component {
public:
    std::string linhaAtual;
    std::vector<Ref<Object>> tdsAsLinhas; ///< Each named after its line, with a LineRendererGPS.

    void AtivaSoLinhaAtual();

private:
    void onCreate() override { AtivaSoLinhaAtual(); }
};

} // namespace vantor
