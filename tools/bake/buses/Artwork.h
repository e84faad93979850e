#pragma once

// The buses' pictures. Each function saves its own under "onibus/".

#include "bake/common/Painter.h"
#include "content/buses/BusAtlas.h"

namespace vantor::bake {

void bakeTrimAtlas(bool lit);
void bakePanelAtlas(bool lit);
void bakeMultiplex();
void bakeEffects();
void bakeLiveries();

/// While it lives, drawing is clipped to the region and measured from its top left corner.
class InRegion {
public:
    InRegion(Painter& painter, const AtlasRegion& region);
    ~InRegion() { cairo_restore(cairo_); }
    InRegion(const InRegion&) = delete;
    InRegion& operator=(const InRegion&) = delete;

    const Vec2 size, middle;

private:
    cairo_t* cairo_;
};

/// Fills all of the clip with the colour or gradient last set.
void flood(Painter& painter);
void flood(Painter& painter, Color color);
void setRadialGradient(Painter& painter, Vec2 centre, float radius, Color inner, Color outer);
/// Angles are degrees clockwise from straight up.
Vec2 onDial(Vec2 centre, float radius, float degrees);
void arc(Painter& painter, Vec2 centre, float radius, float fromDegrees, float toDegrees, float thickness);

enum class Symbol {
    Left,
    Right,
    BothWays,
    LowBeam,
    HighBeam,
    Stop,
    Battery,
    Parking,
    Brake,
    Lamp,
    Wiper,
    FastWiper,
    Fan,
    Power,
    Door,
    Sign,
    Fuel,
    Heat,
    Air,
};
/// A dashboard symbol, about `size` pixels across, in the colour last set.
void drawSymbol(Painter& painter, Symbol symbol, Vec2 centre, float size);

} // namespace vantor::bake
