#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace vantor {

class Camera;
class Light;

/// The 3D view behind a menu: the seafront under a sky, with a camera and a stand for a bus. Cheap to copy.
class Showroom {
public:
    static constexpr int kBusLayer = 10;

    /// With the stand at the kerb, seen from the front quarter.
    static Showroom roadside();
    /// With the stand in the open, for a component to turn, seen left of a side panel.
    static Showroom turntable();
    /// Just a camera, which shows the edition's colour.
    static void addPlainBackground();

    Object& stand() const { return *stand_; }
    Object& eye() const;
    /// In place of the bus before it. An unknown code empties the stand.
    void showBus(const std::string& code) const;
    /// The bus and livery of the last trip, or else the edition's flagship.
    void showLastBus() const;
    /// A missing picture brings back the bus's own paint.
    void paint(const std::string& code, const TexturePtr& front, const TexturePtr& rear) const;
    void setWeather(bool night, bool rain) const;

private:
    Showroom();
    Ref<Object> bus() const { return stand_->findChild("Bus"); }
    void frame(float busLength) const;
    /// A bus whose livery is still being decoded would stand there white.
    void showPaintAtOnce() const;

    Ref<Object> stand_;
    Ref<Camera> camera_;
    Ref<Light> sun_;
    bool turning_ = false;
};

} // namespace vantor
