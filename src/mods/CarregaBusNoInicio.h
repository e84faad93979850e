#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vantor {

class FPSDisplay;
class MouseOrbitCamera;
class QENControlesBus;
class QenMobileControls;

enum class tipoDeModBus { viaResourcesFolder, viaScene, viaModV1 };

/// Brings the player's bus into a driving scene once the map is ready, wires it to the canvas and the camera, and
/// places it at the chosen start point.
class CarregaBusNoInicio : public Component {
public:
    /// Where the bus goes. A savegame's restore sets it; otherwise the start point's name decides.
    static inline Ref<Object> entryPointPraPosicionar;
    static inline tipoDeModBus tipoDeModACarregar = tipoDeModBus::viaScene;

    Ref<QenMobileControls> mobileControls;
    Ref<FPSDisplay> fpsScript;
    Ref<Object> busJogavel;
    Ref<MouseOrbitCamera> scriptMouseOrbit;
    std::string strBusPraCarregar, strEntryPointPraUsar;
    bool primeiroLoadNaSessao = true;

    /// Builds the bus mod again from its files. Ignored while a load is under way.
    void RecarregaBusaoAtualAgora();
    /// The first object of that name at or under "Entrypoints", inactive ones included.
    static Ref<Object> PegaEntrypointFilho(const std::string& name);

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    Routine CarregaBusAgora();
    /// What to tell the player when it gives no bus.
    std::string buildMod();
    /// Takes the running bus and its riders away.
    void retire(Object& bus);
    void wireAndPlace();
    void wireCamera(QENControlesBus& bus);
    void wireCanvas(QENControlesBus& bus);
    void place(QENControlesBus& bus);
    static void InstanciaCeuDinamico();
    static void InstanciaChuvaAgora(int instanciarParticulasDaChuva);

    RoutineHandle loading_;
};

} // namespace vantor
