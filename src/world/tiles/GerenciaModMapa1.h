#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

/// The prototype of user-made maps: builds the start tile from the 3DS files of one fixed map folder, in place of
/// the tile manager.
class GerenciaModMapa1 : public Component {
public:
    static inline const std::string nomeDoMapa = "Teste 1";
    static inline const std::string tileInicial = "0x0";

    static void CarregaTile(const std::string& nomeTile);
    /// Full paths. A missing folder is an empty one.
    static std::vector<std::string> PegaTodos3DSDaPasta(const std::string& caminho);

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace vantor
