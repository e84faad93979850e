/*
 * Builds road and town around the camera from shared template lists. The controller's `onCreate`
 * fills the static lists, which road pieces read from `onFrame` and the building grid from
 * `onStart`, so it has to run before them. Each piece lays one successor at its far end and later
 * destroys itself.
 */
#include "world/endless/EndlessRoad.h"

#include "platform/math/Random.h"
#include "world/CameraDistance.h"

namespace vantor {

void RandoControladora::onCreate() {
    // The lists are static, so a controller created later replaces the lists for everyone.
    pecasPraSpawn = pecasPraSpawnAqui;
    objPrediosAltos = objPrediosAltosAqui;
    objPrediosNYC = objPrediosNYCAqui;
}

TemplatePtr RandoControladora::ProximaPecaPraSpawn() { return pecasPraSpawn.empty() ? nullptr : pecasPraSpawn.front(); }

void RandoBaseCenario::ChecaDistancias() {
    distPlayerDoInicio = distanceToCamera(*pontoInicio);
    distPlayerDoFinal = distanceToCamera(*pontoFinal);
    if (distPlayerDoInicio > distanciaMaximaPraMatar) SeMata();
    if (distPlayerDoFinal < distanciaMinimaPraSpawn) SpawnProximaParte();
}

void RandoBaseCenario::SpawnProximaParte() {
    // `ChecaDistancias` calls this every frame while the end is near; the flag limits each piece
    // to one successor.
    if (std::exchange(jaSpawnou, true)) return;
    pecaPraSpawn = RandoControladora::ProximaPecaPraSpawn();
    // The next piece's origin lands on this one's end, without any rotation.
    instantiate(pecaPraSpawn, pontoFinal->position(), {});
}

void RandoSpawnCasasArea::SpawnObjetosAe(Vec3 posBase) {
    constexpr float kCellsAPatch = 10;
    const int offset = Random::range(0, 100);
    for (int row = 0; row < mapHeight; ++row) {
        for (int column = 0; column < mapWidth; ++column) {
            // Dividing by 10 makes neighbouring cells sample nearby noise, which gives patches of
            // one kind. Column 25 with offset 40 samples at 42.5.
            const float noise = perlinNoise(column / kCellsAPatch + offset, row / kCellsAPatch + offset);
            const auto& list = noise < 0.5f ? RandoControladora::objPrediosAltos : RandoControladora::objPrediosNYC;
            if (list.empty()) continue;
            // With a footprint of 30, column 2 and row 3 stand at (60, 0, 90) from the base.
            const Vec3 position = posBase + Vec3(column, 0, row) * float(buildingFootprint);
            instantiate(Random::shared().pick(list), position, {}, object().parent());
        }
    }
}

} // namespace vantor
