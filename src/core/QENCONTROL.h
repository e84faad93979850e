#pragma once

#include "core/SceneSwitches.h"
#include "platform/math/Color.h"
#include "platform/scene/Object.h"

namespace vantor {

class Camera;
class Light;
class PostProcessing;

/// The controller of a driving scene, on its main camera. It sets the scene up from the settings and runs the sky
/// and the street clocks. The switches that it loads are in SceneSwitches.h; read them as `QENCONTROL::EhNoite`.
class QENCONTROL : public Component, public SceneSwitches {
public:
    static inline Ref<QENCONTROL> instance;
    static inline Ref<Object> transformCamera; ///< Distances are measured from here.

    Ref<Light> lampadaSol;
    Ref<Light> lampadaLua; ///< Only its colour is used.
    Ref<Object> objetoDaChuva;
    bool animarRelogiosDeRua = true;
    Ref<Object> entryPoint; ///< Where the loader placed the bus.
    Ref<Camera> cameraAtual;

    /// Whether the map is tiled. It searches the scene.
    static bool EhMapaContinuo();

    void DiaOuNoite();
    void AplicaSombras();
    static void ClicouTrocaCeu();
    static void TrocaCeuAgoraDia(int idCeu);
    static void TrocaCeuAgoraNoite(int idCeu);
    static void TrocaCeuAgoraChuva(int idCeu);

    /// Removes the kind of street lamp that is not in use. Call it when scenery has arrived.
    static void AtualizaLuzesDaRua();
    static void DestroiLampadasFakes();
    static void DestroiLampadasReais();

    static void CapturaScreenshot();

    // For buttons.
    void CarregaModNumero(const std::string& numero);
    void PCMtoFraco();
    void AlteraQualidadeSombras();
    void AtivaDesativaChuva();
    static void AlternaLevel();
    static void SairDoJogo();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void setUpCamera();
    void AplicaEfeitosCamera();
    void AtivaResolucaoDinamica();
    void startTimers();
    void DistanciaVisivelDinamica();
    void AtualizaRelogiosDeRua();
    void lightTheNight();
    void lightTheDay();

    Ref<PostProcessing> scriptPosProcessamento;
    float distanciaDinamicaMinDist = 150;
    float distanciaDinamicaMaxDist = 500;
    int distanciaDinamicaMinFPS = 20;
    bool usarCorAmbienteBaseadaNoCeu = false;
    Color corLampadaSol;
    bool alternarHoraETemperatura = false;
};

} // namespace vantor
