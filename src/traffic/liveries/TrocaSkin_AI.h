#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace vantor {

class QenSkinManagerV2;
class Renderer;

/// Puts a livery on a traffic bus.
class TrocaSkin_AI : public Component {
public:
    std::vector<Ref<Renderer>> pecasPraMudarSkin;
    std::string nomeDoOnibusAI; ///< The model's code.
    int setorDesteBus = 0;
    bool jaAplicouSkin = false;
    Ref<QenSkinManagerV2> scriptSkinMng;

    /// A random one of its sector, unless it has had one.
    void AlteraSkinDoMapa();
    /// The player's own, on the model "zok".
    void AlteraSkin();

private:
    void onStart() override;
    void paint(const TexturePtr& livery);
};

} // namespace vantor
