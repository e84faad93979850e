#pragma once

#include "platform/scene/Ref.h"

namespace vantor {

class Label;
class Slider;
class Toggle;

/// The control canvas's terrain options. Its sliders act only when they are applied.
class TerrainPanel {
public:
    static inline bool terrDetalhes = true;
    static inline bool terrDetalhesPatches = true;
    static inline int terrPixelError = 80;
    static inline int terrBaseMapDist = 1000;
    static inline int terrDetailDist = 80;
    static inline float terrDetailDens = 1;
    static inline int terrTreeDist = 2000;
    static inline int terrBillboardStart = 150;
    static inline int terrFadeLenght = 5;
    static inline int terrMaxMeshTrees = 50;

    Ref<Toggle> uTerrDetalhes, uTerrDetalhesPatches;
    Ref<Slider> uTerrPixelError, uTerrBaseMapDist, uTerrDetailDist, uTerrDetailDens;
    Ref<Slider> uTerrTreeDist, uTerrBillboardStart, uTerrFadeLenght, uTerrMaxMeshTrees;
    Ref<Label> tuTerrPixelError, tuTerrBaseMapDist, tuTerrDetailDist, tuTerrDetailDens;
    Ref<Label> tuTerrTreeDist, tuTerrBillboardStart, tuTerrFadeLenght, tuTerrMaxMeshTrees;

    /// Gives the current values to every terrain of the loaded scenes.
    static void AplicaOpTerrenosAtuais();
    static void SalvaOpTerrenos();
    void LoadOpTerrenos();
    void TerrSliderAlterou();
    void TerrAplicarESalvar();
    void TerrResetarPadrao() { LoadOpTerrenos(); } ///< Back to what is stored, not to the defaults.
};

} // namespace vantor
