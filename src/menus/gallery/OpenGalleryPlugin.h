#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

class cenaEscolhaSkinPasta;
class cenaModLetreiro;

/// Opens the picture picker, and takes its answer to the scene that asked.
class OpenGalleryPlugin : public Component {
public:
    static constexpr int kForLivery = 0;
    static constexpr int kForSign = 1;

    int tipoGaleriaPegarImagem = kForLivery;
    Ref<cenaEscolhaSkinPasta> objComScriptPasta;
    Ref<cenaModLetreiro> objComScritModLetreiro;

    /// No camera is supported: the picker opens either way.
    void OnClickOpenGalleryCamera(bool isCam);
    void OnPhotoPick(const std::string& filePath);
};

} // namespace vantor
