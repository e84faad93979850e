#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vantor {

class AudioClip;

/// Keeps the pictures and sounds read from mod folders, and the materials that show the mirror cameras' pictures.
/// The first copy outlives its scene; each later one empties the caches and goes.
class DicCacheMods : public Component {
public:
    static inline Ref<DicCacheMods> instance;
    /// By the exact path that they were asked for.
    static inline std::map<std::string, TexturePtr> dicTex;
    static inline std::map<std::string, std::shared_ptr<AudioClip>> dicSom;

    MaterialPtr matEspelhoEsq, matEspelhoDir, matEspelhoMeio, matCameraRe;

    static void ClearCache();

private:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace vantor
