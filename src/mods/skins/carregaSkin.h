#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vantor {

class Renderer;

/// Paints a built-in bus with the chosen livery: one of the game's, or a picture from the player's folder.
class carregaSkin : public Component {
public:
    // What the settings "skin" and "skinDaPasta" stand for while they are unset: the livery that each built-in bus
    // has under that name, and no picture, which leaves the bus as its model is.
    static constexpr std::string_view kUnsetLivery = "default";
    static constexpr std::string_view kUnsetFolderLivery = "";

    std::vector<Ref<Renderer>> pecasPraMudarSkin;
    std::vector<Ref<Renderer>> pecasPraMudarSkinT1; ///< The rear section, which has a picture of its own.
    bool usarTrailer1 = false;

    // Read from the settings when the bus starts.
    std::string nomeDoOnibus, nomeDaTextura, arquivoDaSkinNoAparelho;

    void AlteraSkinDoBusao();
    void AlteraSkinEmbutida();
    void AlteraSkinDaPasta();
    void AlteraSkinDemonstracao(const TexturePtr& texturaDemo);

private:
    void onStart() override;
    TexturePtr builtInLivery(const std::string& name) const;
    TexturePtr folderLivery(const std::string& file) const;
};

} // namespace vantor
