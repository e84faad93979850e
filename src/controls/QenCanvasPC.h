#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class ModularDeviceInput;
class ModularInputQen;
class QenMobileControls;
class Slider;

/// The desktop's menu bar, shown while Alt is held, and the developer console's switch. It sits on an object that
/// is always active.
class QenCanvasPC : public Component {
public:
    /// What clicouBotaoControleVolante takes.
    enum WheelKind { kLogitech, kThrustmaster, kGenericWheel };

    static inline bool consoleAtivo = false; ///< The game takes no input meanwhile.

    Ref<Object> canvasPCGeral;
    Ref<Object> objConsole;
    Ref<Object> menuControles;
    Ref<Object> menuAjustesBusao;
    std::vector<Ref<Object>> tdsMenusAbertos;
    Ref<Slider> sliderVolume;

    void clicouConsole();
    void sliderVolumeAlterou();
    void clicouBotaoRelatorio();
    void clicouBotaoControles();
    void clicouBotaoAjustesBusao();
    void clicouBotaoControleTeclado();
    void clicouBotaoControleMouse();
    void clicouBotaoControleTecladoNumerico();
    void clicouBotaoControleMouseTeclado();
    void clicouBotaoControleVolante(int tipoVolante);
    void clicouBotaoControleSensibilidade();
    void clicouTempoEClima();
    void clicouSalvarJogo();
    void clicouCarregarJogo();
    void clicouLetreiro();
    void clicouBancoMotorista();
    void clicouSair();
    void clicouHome();
    /// Hands a stored vendor-wheel scheme to the bus. It runs by itself whenever a new bus has been wired.
    void AtivaControleVolanteNoStartup();

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    static bool usesVendorWheel();
    void followSchemeAndBus();
    void closeMenus(const Ref<Object>& keep = {});
    void forward(void (QenMobileControls::*operation)());
    void chooseScheme(int controlId);
    void findInputs();
    void TentaDesativarScriptVolanteEAtivarTecladoModular();

    Ref<QenMobileControls> scriptQenMobileCtrl;
    Ref<ModularInputQen> scriptControleModularQenTeclado;
    Ref<ModularDeviceInput> scriptControleVolante;
    Ref<Object> knownBus_;
};

} // namespace vantor
