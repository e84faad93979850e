/*
 * Pairs each bus mirror with a camera that draws into a render target and a material that shows
 * it. Both sides go through mirrorMaterial(), whose cache hands out one material per mirror, so
 * the picture reaches the glass with no further wiring and in whatever order the two are made. The
 * mod caches are filled from the same materials.
 */
#include "content/buses/BusMirrors.h"

#include "bus/QENControlesBus.h"
#include "bus/parts/ativadorCamEspelho.h"
#include "controls/gps/LineRendererGPS.h"
#include "mods/DicCacheMods.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace vantor {

namespace {

struct Optics {
    const char* name;
    int width, height;
    float fieldOfView;
    float farClip;
};

// The rows are indexed by the enum's value, so they must keep the order of BusMirror.
const Optics& opticsOf(BusMirror mirror) {
    static constexpr Optics kOptics[] = {{"left mirror", 128, 256, 44, 40},
                                         {"right mirror", 128, 256, 44, 30},
                                         {"middle mirror", 256, 112, 26, 60},
                                         {"reversing camera", 256, 160, 70, 40}};
    return kOptics[int(mirror)];
}

} // namespace

MaterialPtr mirrorMaterial(BusMirror mirror) {
    const Optics& optics = opticsOf(mirror);
    // The name is the cache key, so two mirrors with the same name would share one picture.
    return Resources::cached<Material>(optics.name, [&] {
        return makeMaterial(Shader::Unlit, Color::grey(0.92f), Texture::renderTarget(optics.width, optics.height));
    });
}

MaterialPtr switchedOffMirror() {
    // Makes a new material on each call, unlike the cached mirror materials.
    const MaterialPtr glass = makeMaterial(Shader::Glossy, Color::hex(0x9db4c8));
    glass->metallic = 1;
    glass->glossiness = 1;
    return glass;
}

Camera& addMirrorCamera(Object& object, BusMirror mirror) {
    const Optics& optics = opticsOf(mirror);
    Camera& camera = object.add<Camera>();
    camera.target = mirrorMaterial(mirror)->texture;
    camera.mirrored = true;
    camera.fieldOfView = optics.fieldOfView;
    camera.nearClip = 0.1f;
    camera.farClip = optics.farClip;
    // Draws every layer but the minimap's and that of the clickable controls.
    camera.cullingMask = ~(layerBit(kMinimapLayer) | layerBit(QENControlesBus::kClickableLayer));
    object.add<ativadorCamEspelho>().ehEspelhoImportante = mirror == BusMirror::Left;
    return camera;
}

TemplatePtr modCachesTemplate() {
    return makeTemplate("DicCacheMods", [](Object& root) {
        DicCacheMods& caches = root.add<DicCacheMods>();
        caches.matEspelhoEsq = mirrorMaterial(BusMirror::Left);
        caches.matEspelhoDir = mirrorMaterial(BusMirror::Right);
        caches.matEspelhoMeio = mirrorMaterial(BusMirror::Middle);
        caches.matCameraRe = mirrorMaterial(BusMirror::Reverse);
    });
}

} // namespace vantor
