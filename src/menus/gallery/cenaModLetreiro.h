#pragma once

#include "platform/ui/Widgets.h"

namespace vantor {

class OpenGalleryPlugin;

/// The editor of the player's destination signs: three pictures, shown in turn, for each sign id.
class cenaModLetreiro : public Component {
public:
    Ref<Dropdown> listaEscolhaLetreiro;
    Ref<Label> textoDropDown, txtPastaMods;
    Ref<Image> img1, img2, img3;
    Ref<OpenGalleryPlugin> scriptGaleria;
    int imgDaVez = 1; ///< The slot that takes the next picked picture.
    std::string pastaLetreiroNoAparelho, caminhoImgDaVez;

    void AtualizaImagensDaPasta();
    void clicouBuscarImagem1() { pickFor(1); }
    void clicouBuscarImagem2() { pickFor(2); }
    void clicouBuscarImagem3() { pickFor(3); }
    void escolheuImagemDaGaleria(const std::string& path);
    void SalvaImagensNaPasta();
    void AvancaLista(int i);
    void clicouVolar();
    void clicouAjuda();

private:
    static constexpr int kSlots = 3;

    void onCreate() override;
    void onStart() override { AtualizaImagensDaPasta(); }
    void onFrame() override;
    void pickFor(int slot);
    void CarregaImagemNaLista(const std::string& path, int slot);
    void showPicture(int slot, TexturePtr picture);
    void readChosenId();
    Image& imageOf(int slot) const;
    std::string fileOf(int slot) const { return caminhoImgDaVez + std::to_string(slot) + ".png"; }
};

} // namespace vantor
