#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace vantor {

/// Holds the templates of a scene whose road and town are made up as the player goes.
class RandoControladora : public Component {
public:
    static inline std::vector<TemplatePtr> pecasPraSpawn;
    static inline std::vector<TemplatePtr> objPrediosAltos;
    static inline std::vector<TemplatePtr> objPrediosNYC;

    std::vector<TemplatePtr> pecasPraSpawnAqui;
    std::vector<TemplatePtr> objPrediosAltosAqui;
    std::vector<TemplatePtr> objPrediosNYCAqui;

    static TemplatePtr ProximaPecaPraSpawn();

private:
    void onCreate() override;
};

/// A piece of the endless road. It lays the next piece as the camera nears its end, and goes when left far behind.
class RandoBaseCenario : public Component {
public:
    Ref<Object> pontoInicio; ///< At the piece's origin.
    Ref<Object> pontoFinal;
    float distPlayerDoInicio = 0;
    float distPlayerDoFinal = 0;
    bool jaSpawnou = false;
    TemplatePtr pecaPraSpawn;
    float distanciaMaximaPraMatar = 1500;
    float distanciaMinimaPraSpawn = 1500;

    void ChecaDistancias();
    void SpawnProximaParte();
    void SeMata() { object().destroy(); }

private:
    void onFrame() override { ChecaDistancias(); }
};

/// Fills a grid with buildings, in patches of the two kinds. They become its siblings.
class RandoSpawnCasasArea : public Component {
public:
    int mapWidth = 50;
    int mapHeight = 50;
    int buildingFootprint = 30;

    void SpawnObjetosAe(Vec3 posBase);

private:
    void onStart() override { SpawnObjetosAe(object().position()); }
};

} // namespace vantor
