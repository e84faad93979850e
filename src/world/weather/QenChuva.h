#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// The rain round the camera: shows the one particle set that the weather asks for.
class QenChuva : public Component {
public:
    Ref<Object> chuvaLeve;
    Ref<Object> chuvaMedia;
    Ref<Object> chuvaPesada;
    std::vector<Ref<Object>> somDesativarComCeuDinamico; ///< A dynamic sky brings its own sounds.

private:
    void onStart() override;
    void onFrame() override;
};

/// The snow round the camera. It always falls, unless told to follow the weather.
class qenNeve : public Component {
public:
    Ref<Object> particulas;
    float yOffset = 5;
    bool deletarAoUsarCeuDinamico = true;
    bool usarComCeuDinamicoAoNevar = false;

private:
    void onStart() override;
    void onFrame() override;
};

} // namespace vantor
