#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

namespace vantor {

class Object;
class Renderer;

using Renderers = std::vector<Ref<Renderer>>;

/// A switch that is drawn as one of two meshes.
struct TwoStateButton {
    bool animar = false;
    Ref<Renderer> on, off;
};

/// A window, the hatch or the sunshade: two sets of meshes, and a state that is kept from trip to trip.
struct TwoStatePart {
    bool animar = false;
    bool open = false;
    Renderers on, off;
};

/// A needle that turns from its rest pose by an angle.
struct RotatedNeedle {
    Ref<Object> transform;
    Vec3 startEulerAngles;
    float maxAnguloPonteiro = 249;
};

/// The moving parts of the cab and the saloon. Each `animar` flag says that the bus has the part and moves it.
struct BusCockpit {
    RotatedNeedle PNSPD, PNRPM;
    bool animarVelocidadeNovoPPSD = false;
    Renderers ponteirosVelocidadePPSD; ///< One mesh for each km/h.
    bool animarRPMNovoPPRPM = false;
    Renderers ponteirosRPMPPRPM; ///< One for each 100 rpm.

    TwoStateButton freioAHBK, btABL1, btABL2, btABL3, btABLB, btABHB, btLimpadorAWB1, btLimpadorAWBF1;
    std::array<TwoStateButton, 4> btPortaAR, btPortaAL;
    TwoStatePart janelasAWBK, janelasAWFR, janelasAWD, tampoesAEM1, parasolASU;

    bool animarChaveDeSetaABLK = false;
    Renderers chaveSetaABLKXOFF, chaveSetaABLKXONL, chaveSetaABLKXONR;
    bool animarChaveIgnicaoAKEY = false;
    Renderers chaveAKEYOFF, chaveAKEYON1, chaveAKEYON2;

    bool animarCambioManual = false;
    Renderers cambioAGB1, cambioAGB2, cambioAGB3, cambioAGB4, cambioAGB5, cambioAGB6, cambioAGBR, cambioAGBN;
    bool animarCambioAutomatico = false;
    Ref<Renderer> cambioAAUBASE;
    Ref<Renderer> cambioAAUDXON, cambioAAUDXOFF, cambioAAUNXON, cambioAAUNXOFF, cambioAAURXON, cambioAAURXOFF;
    TexturePtr texBotoesCambio;

    bool animarLimpadoresNovoAWIP = false;
    Renderers limpadoresAWIP; ///< One mesh for each position; the first is at rest.
    int qtdeLimpadoresAnimados = 0;
    bool limpadoresRapidosLigados = false;
    bool limpadorVai = true;
    float contadorLimpador = 0;
    bool temVidrosChuva = false;
    Renderers vidroChuvaSmpMolhadaZTWN; ///< Stays wet.
    Renderers vidroChuvaLimpoZTWC;      ///< The wipers clear it.

    bool animarCatracaATU1 = false;
    std::vector<Ref<Object>> catracaATU1;
    bool podeAnimarCatracaATU1 = false;
    bool jaResetouCatracaATU1 = false;
    Vec3 sentidoRotacaoCatracaATU1{0, 0, 1};
    float forcaRodarCatracaATU1 = -90; ///< Degrees a second.
    Vec3 defaultRotacaoCatracaATU1{-90, 0, 0};
    float tempoResetCatracaATU1 = 1;

    bool temMultiplex = false; ///< A touch panel.
    TexturePtr texMultiplexApagado, texMultiplexAceso, texMultiplexAtivo;
    Renderers multiplexAcesos;
    Ref<Renderer> multiBtLuz1, multiBtLuz2, multiBtLuz3;
    Ref<Renderer> multiBtVentilador1, multiBtVentilador2, multiBtVentilador3;
    Ref<Renderer> multiBtLigarItinerario, multiBtLimparParadaSolicitada, multiBtLigarLimpador1, multiBtLigarLimpador2;
    Ref<Renderer> multiTelaParadaSolicitada, multiTelaLetreiroLigado;

    /// What the mirrors and the cameras' screens show.
    MaterialPtr matEspelhoEsq, matEspelhoDir, matEspelhoMeio, matEspelhoCamRe;
    std::array<MaterialPtr, 4> matEspelhoCamR, matEspelhoCamL;
    std::array<bool, 4> temCameraR{}, temCameraL{};
    bool temCameraRe = false;
    Ref<Object> camEspRe;
    Ref<Renderer> rendererTelaCameraRe;

    Ref<Object> parentRodaE1, parentRodaE2, parentRodaE3, parentRodaD1, parentRodaD2, parentRodaD3;
    bool ConfigurarRodasRuntime = true; ///< The wheels' meshes move under these pivots when the drive starts.
};

/// The air conditioning. Temperatures are in degrees Celsius.
struct BusClimate {
    bool temArCondicionado = false;
    bool arCondicionadoLigado = false;
    int arCondicionadoNivelVentilador = 0; ///< 0..2.
    int temperaturaAlvo = 25;
    float temperaturaInterna = 0;
    float temperaturaInternaNatural = 0;
    float velocidadeAjusteTemperatura = 3; ///< A second.
    bool arCondicionadoTelaMostraAlvo = false;
    bool arCondicionadoTelaMostraVelocidade = false;
    Ref<Object> objLuzArCondicionadoLigado, objLuzArCondicionadoVentilador;
};

/// These skip what a model lacks.
void show(const Ref<Renderer>& renderer, bool shown);
void show(const Renderers& renderers, bool shown);
/// Shows one of a list of frames; an index past either end takes the nearest.
void showOnly(const Renderers& frames, int index);

} // namespace vantor
