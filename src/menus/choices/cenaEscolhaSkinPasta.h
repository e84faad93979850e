#pragma once

#include "menus/choices/LiveryChoice.h"

namespace vantor {

class OpenGalleryPlugin;

/// The choice among the pictures that the player has put, or imports, into the bus's livery folder.
/// A bus name that would lead out of "skins" gets no folder: nothing is then listed, made or written.
class cenaEscolhaSkinPasta : public BuiltInBusLiveryChoice {
public:
    static inline TexturePtr load_s01_texture;
    Ref<OpenGalleryPlugin> scriptGaleria;

    void listaSkinsTrocouAtualizaVisualizacao() override;
    void clicouAtualizaSkinsDaPasta();
    void clicouCenaSkinEmbutida();
    void clicouPegarDaGaleria();
    void escolheuImagemDaGaleria(const std::string& filePath);
    void clicouAjuda();
    /// A picture of the folder, such as the rear section's, which may well be missing.
    TexturePtr pictureNamed(const std::string& name) const;

private:
    void onCreate() override;
    void onDestroy() override { load_s01_texture = nullptr; }
    void storeLivery(const std::string& name) override;
    void puxaSkinDoArquivo();
    std::vector<std::string> listPictures() const;
};

} // namespace vantor
