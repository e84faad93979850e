#pragma once

#include "controls/cameras/FreeFlight.h"

namespace vantor {

class Camera;
class QENControlesBus;
class QenMobileControls;
class Slider;

enum class ZipoCamera {
    camInterna = 1,       ///< The driver's view.
    camSalao,             ///< From the back of the saloon.
    camExternaGiro,       ///< Orbiting the bus.
    camExternaLivre,      ///< Flying freely.
    camExternaMouseLivre, ///< Never entered.
    camBotoesPainel,      ///< Close to the dashboard's switches.
};

/// The camera modes of a driving scene; it sits on the main camera. A mode whose anchor is missing is not entered.
class MouseOrbitCamera : public Component, public FreeFlight {
public:
    using ZipoCamera = vantor::ZipoCamera;

    static inline Ref<MouseOrbitCamera> instance;
    static inline ZipoCamera QEN_SelCamera = ZipoCamera::camExternaGiro;
    static inline bool forcarRotacaoCamVolanteEsq = false;
    static inline bool forcarRotacaoCamVolanteDir = false;
    static inline bool forcarCameraCentralizada = false; ///< The driver's view ignores the steering.

    // Wired by the bus loader.
    Ref<Object> Target;
    Ref<Object> PosicaoCamF1;
    Ref<Object> PosicaoCamF2;
    Ref<Object> objBusaoCamF1; ///< The reduced model for the driver's view.
    Ref<Object> objBusaoCamCompleto;
    Ref<QENControlesBus> scriptQenControlesBus;

    Ref<Camera> camAtual;
    Ref<QenMobileControls> scriptQenMobileCtrls;
    Ref<Slider> sliderZoomCamera;
    bool podeMoverCamera = true;
    int posCameraBotoesPainel = -1;
    float rotacaoCamVolante = 0; ///< How far the driver's head is turned.
    float valorDistanciaDaCameraExternaMobile = 10;
    float xAxis = 0;    ///< The orbit's yaw from behind the bus.
    float yAxis = 0;    ///< Its height above the bus.
    float xAxisInt = 0; ///< The joystick's yaw and pitch inside the bus.
    float yAxisInt = 0;

    void CameraF1();
    void CameraF2();
    void CameraF3();
    void CameraF4();
    void CameraBotoesPainel(int id);
    void CamerasBotoesPainelAlterna();
    void AtivaCamF1(bool ehPraAtivar);
    void LiberaParentDaCamLivre(bool ehPraLiberar);
    void ClicouAlternaParentDaCamLivre();
    void ClicouSetarPosInternaComoACamLivre();
    void ReposicionaOBusNoMeioDaTela();
    void MoveCameraLivre(int tipoSentido) { travel(object(), tipoSentido); }
    void RotacionaPraCima();
    void RotacionaPraBaixo();
    void RotacionaPraEsquerda() {} ///< Looking sideways goes through the two force flags instead.
    void RotacionaPraDireita() {}
    void AlteraValorDistanciaDaCameraMobile();

private:
    void onCreate() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onDestroy() override;

    void enter(ZipoCamera mode);
    void sitOn(Object& anchor);
    void tiltAnchor(float degrees);
    void lookAround();
    void orbit();
    void fly();
};

} // namespace vantor
