#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vantor {

class Renderer;

/// Puts the line's pictures, or the player's own, on the bus's destination signs.
class TrocaItinerario : public Component {
public:
    using Meshes = std::vector<Ref<Renderer>>;

    /// The front sign, which cycles through three pictures.
    bool usarLetreiroDigital = true;
    Meshes meshsLetreiros;
    std::array<TexturePtr, 3> letreiroDigitalFase;
    float changeInterval = 2.33f;
    int indexAtual = 0;

    bool usarCapelinhaDigital = false, usarCapelinhaPVC = false;
    Meshes meshsCapelinhasDigitais, meshsCapelinhasPVC;
    TexturePtr capelinhaDigital, capelinhaPVC;

    bool usarLetreiroLonaInteiro = false, usarLetreiroLonaSoLinha = false, usarLetreiroLonaSoDestino = false;
    Meshes meshsLetreirosLonasInteiros, meshsLetreirosLonaSoLinha, meshsLetreirosLonaSoDestinos;
    TexturePtr letreiroLonaUnificado, letreiroLonaSoLinha, letreiroLonaSoDestino;

    bool usarPlaca1 = false, usarPlaca2 = false, usarPlaca3 = false;
    Meshes meshsPlacas1, meshsPlacas2, meshsPlacas3;
    TexturePtr placa1, placa2, placa3;

    int idLetreiroSalvo = -1; ///< -1 is the line's own set; any other number is a folder of the player's.

    /// Loads every sign by the setting "letreiro".
    void TrocaItinerarioAutomatico();
    /// Lets go of the player's pictures.
    void DestroyLetreiros();
    void LigaDesligaLetreiros(bool ehPraLigar);

private:
    enum class Lighting { None, Digital, Roller };
    /// A kind of sign that shows one picture.
    struct Sign {
        const char* name;
        Lighting lighting;
        bool used;
        Meshes& meshes;
        TexturePtr& picture;
    };

    void onCreate() override;
    void onFrame() override;
    std::array<Sign, 8> signs();
    void ConfiguraLetreiroEmbutido();
    void ConfiguraLetreiroPersonalizado();

    std::vector<TexturePtr> customPictures_;
};

/// Has every sign component on the bus's root load its pictures again.
void rebuildDestinationSigns(Object& bus);

} // namespace vantor
