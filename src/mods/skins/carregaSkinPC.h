#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vantor {

class Renderer;

/// Paints some renderers with one picture file, or with the built-in pictures that Page Up and Page Down step through.
class carregaSkinPC : public Component {
public:
    std::vector<Ref<Renderer>> pecasPraMudarSkin;
    std::vector<TexturePtr> texturasEmbutidas;
    int texturaEmbutidaAtual = 0;
    std::string nomeDaTextura = "pintura.jpg";

    void AlteraTexturaEmbutida(int maisOuMenos);
    /// None for a file that is missing, or that does not decode (which the log tells).
    static TexturePtr CarregaTextura(const std::string& filePath);

private:
    void onStart() override;
    void onFrame() override;
    void paint(const TexturePtr& picture);
};

} // namespace vantor
