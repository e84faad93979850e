#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class ObjBusSettings;
class WheelCollider;

/// Loads an OBJ bus, the older kind of mod: a numbered folder of OBJ models and three small INI files.
/// It sits on the main camera. The bus that was being driven stays where it is, switched off.
class CarregaBusao : public Component {
public:
    /// `pastaDoBusMod` holds the descriptor `pathDoBusMod` and ends with "/".
    Routine CarregaBusaoAgora(std::string pathDoBusMod, std::string pastaDoBusMod, Ref<Object> entryPoint);

    static void AjeitaPosicao(Object& modeloNovo, const Object& posicaoDeEntrada, Vec3 rotacao, Object& objetoPai);
    /// `eixo` is 1 for the front axle and 2 for the rear one.
    static void AjustaWheelCollider(const ObjBusSettings& arquivoIniDaFisica, WheelCollider& rodaPraAjustar, int eixo);
    static void AplicaTransparenciaNoObj(Object& objetoTransparente, float nivelDaTransparencia);
    static void AplicaTransparenciaNaTextura(Object& objetoAlvo, float nivelDaTransparencia);

private:
    void handOverTo(Object& bus);
};

} // namespace vantor
