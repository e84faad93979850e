#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace vantor {

/// The liveries that one model of traffic bus wears on this map, in a group for each sector. Its object is named
/// `kNamePrefix` and the model's code. The player's pictures replace a group.
class QenSkinManagerV2 : public Component {
public:
    static inline const std::string kNamePrefix = "skinsmanager_";

    struct skinsDoBusao {
        std::vector<TexturePtr> skins;
    };

    std::string nomeDoBus;
    std::vector<skinsDoBusao> grupoDeSkins;

    void CarregaSkinsDosMods();

private:
    void onCreate() override;
};

/// The older manager, for a fixed set of models. No bus takes its livery from it.
class QenSkinManager : public Component {
public:
    struct skinsDoBusao {
        std::vector<TexturePtr> skinsZOK;
        std::vector<TexturePtr> skinsVIP14portas;
        std::vector<TexturePtr> skinsCitmax;
    };

    static inline Ref<QenSkinManager> instance;
    static inline bool usarSkinsDoMapa = false;
    static inline bool usarModsDeSkinsNoTrafego = false;

    std::vector<skinsDoBusao> grupoDeSkins;

    void CarregaSkinsDosMods();

private:
    void onCreate() override;
    void onDestroy() override { usarSkinsDoMapa = false; }
};

} // namespace vantor
