#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

#include <vector>

namespace vantor {

class Renderer;

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// Looks along its object's +z. It draws while it is enabled and its object is active. Cameras with a target
/// draw before those without.
class Camera : public Component {
public:
    enum class Background { Sky, Color };

    float fieldOfView = 60; ///< Vertical; used within 1..179.
    float nearClip = 0.3f;
    float farClip = 1000;     ///< The haze closes in at this distance.
    float aspectOverride = 0; ///< Above 0, replaces the shape of the target.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height.
    LayerMask cullingMask = kAllLayers;
    Background background = Background::Sky;
    Color backgroundColor = Color::black(); ///< Its alpha reaches the target.
    TexturePtr target;                      ///< None draws on the screen.
    int order = 0;                          ///< Higher draws later.
    bool allowMsaa = false;
    bool mirrored = false; ///< Flips the picture left to right.
    /// Makes it see the scene reflected in this world plane (normal, distance), clipped at the plane.
    std::optional<Vec4> reflectionPlane;
    /// What lies wholly inside one of the boxes of `hollow`, in the space of `hollowOf`, stays out of the picture: a
    /// mirror on a bus's flank sees the saloon only edge-on, through the glass.
    Ref<Object> hollowOf;
    std::vector<Bounds> hollow;
    /// Renderers that it leaves out unless they glow: from a mirror on a bus's flank, the saloon's furniture shows
    /// through the tinted glass only while its lamps are lit.
    std::vector<Ref<Renderer>> leftOutUnlit;
    std::function<void()> beforeRender;
    std::function<void()> afterRender;

    /// The running camera tagged "MainCamera".
    static Ref<Camera> main();
    static const std::vector<Camera*>& allRunning();

    float aspect() const;
    Mat4 viewMatrix() const;       ///< World to a space that looks along +z.
    Mat4 projectionMatrix() const; ///< To clip space, z in -1..1.
    /// x and y in 0..1, z the distance ahead; computed for points behind the camera too.
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 worldToScreen(Vec3 world) const;
    /// From window pixels, whatever the render scale.
    Ray screenPointToRay(Vec2 pixels) const;

    /// Draws into `target` now, even while disabled. Does nothing outside a frame that is being drawn.
    void render();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vantor
