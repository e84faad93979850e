// Dashboard symbols, each drawn in a square from -50 to 50.
#include "bake/buses/Artwork.h"

namespace vantor::bake {

namespace {

// In units of the symbol's square, so strokes shrink and grow with it: 8 becomes 6.56 pixels at a
// size of 82.
constexpr float kStroke = 8;

// `from` and `to` are distances along the direction, and -1 mirrors the arrow. Left runs from x =
// 38 to its tip at -44. The head takes up the last 34 units.
void arrow(Painter& p, float direction, float from, float to) {
    const float neck = to - 34;
    p.polygon({{direction * from, -14},
               {direction * neck, -14},
               {direction * neck, -34},
               {direction * to, 0},
               {direction * neck, 34},
               {direction * neck, 14},
               {direction * from, 14}});
}

// The lens is the right half of a circle closed by a line, and the rays leave it to the left.
// `dip` lowers their far ends: 13 for low beam, 0 for high.
void beam(Painter& p, float dip) {
    arc(p, {12, 0}, 30, 0, 180, kStroke);
    p.line({6, -30}, {6, 30}, kStroke);
    for (float y : {-27.0f, -9.0f, 9.0f, 27.0f}) p.line({-8, y}, {-44, y + dip}, 7);
}

void drum(Painter& p, const char* letter) {
    arc(p, {}, 31, 0, 360, 7);
    // Two arcs of 80 degrees, centred on the right and the left, outside the full ring.
    arc(p, {}, 45, 50, 130, 7);
    arc(p, {}, 45, 230, 310, 7);
    p.text(letter, {}, {.size = 46});
}

void battery(Painter& p) {
    for (float y : {-22.0f, 30.0f}) p.line({-42, y}, {42, y}, 7);
    for (float side : {-1.0f, 1.0f}) {
        p.line({side * 42, -22}, {side * 42, 30}, 7);
        p.rect({side * 22 - 9, -36}, {18, 12});
        p.line({side * 22 - 9, 3}, {side * 22 + 9, 3}, 6);
    }
    // The upright that turns the right-hand bar into a plus; the left one stays a minus.
    p.line({22, -6}, {22, 12}, 6);
}

void lamp(Painter& p) {
    p.line({-38, -28}, {38, -28}, kStroke);
    p.polygon({{-24, -28}, {24, -28}, {14, -6}, {-14, -6}});
    for (float degrees : {125.0f, 152.0f, 180.0f, 208.0f, 235.0f})
        p.line(onDial({0, -14}, 26, degrees), onDial({0, -14}, 48, degrees), 7);
}

void wiper(Painter& p, bool fast) {
    // The pivot lies low in the square, so that the swept area between radii 28 and 72 fills it.
    constexpr Vec2 kPivot{0, 42};
    arc(p, kPivot, 72, -38, 38, 7);
    arc(p, kPivot, 28, -38, 38, 7);
    for (float side : {-38.0f, 38.0f}) p.line(onDial(kPivot, 28, side), onDial(kPivot, 72, side), 7);
    p.line(kPivot, onDial(kPivot, 60, -16), 7);
    // The mirror image of the first blade marks the fast setting.
    if (fast) p.line(kPivot, onDial(kPivot, 60, 16), 7);
}

void fan(Painter& p) {
    p.circle({}, 8);
    // Each blade reaches 52 degrees round, which leaves a gap before the next at 90.
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        p.polygon({onDial({}, 12, degrees), onDial({}, 44, degrees), onDial({}, 47, degrees + 24),
                   onDial({}, 36, degrees + 52)});
    }
}

void door(Painter& p) {
    for (float x : {-36.0f, 0.0f, 36.0f}) p.line({x, -44}, {x, 44}, 7);
    for (float y : {-44.0f, 44.0f}) p.line({-36, y}, {36, y}, 7);
    for (float x : {-26.0f, 10.0f}) p.rect({x, -32}, {16, 44});
}

// No case sets a colour, so symbols take the caller's. Every Symbol has a case and there is no
// default, so a new one draws nothing until it gets its own.
void draw(Painter& p, Symbol symbol) {
    switch (symbol) {
    case Symbol::Left: return arrow(p, -1, -38, 44);
    case Symbol::Right: return arrow(p, 1, -38, 44);
    // Both start 5 units from the middle, which leaves a gap between the arrows.
    case Symbol::BothWays: arrow(p, -1, 5, 52); return arrow(p, 1, 5, 52);
    case Symbol::LowBeam: return beam(p, 13);
    case Symbol::HighBeam: return beam(p, 0);
    case Symbol::Stop: arc(p, {}, 44, 0, 360, 7); return p.text("PARE", {}, {.size = 34, .maxWidth = 70});
    case Symbol::Battery: return battery(p);
    case Symbol::Parking: return drum(p, "P");
    case Symbol::Brake: return drum(p, "!");
    case Symbol::Lamp: return lamp(p);
    case Symbol::Wiper: return wiper(p, false);
    case Symbol::FastWiper: return wiper(p, true);
    case Symbol::Fan: return fan(p);
    // The ring stays open for 35 degrees on either side of the top, where the stroke passes
    // through.
    case Symbol::Power: arc(p, {0, 4}, 34, 35, 325, 10); return p.line({0, -42}, {0, 2}, 10);
    case Symbol::Door: return door(p);
    case Symbol::Sign:
        p.line({-44, -28}, {44, -28}, 7);
        p.line({-44, 28}, {44, 28}, 7);
        return p.text("123", {}, {.size = 44});
    case Symbol::Fuel:
        p.rect({-32, -40}, {46, 80}, 6);
        p.line({14, -10}, {36, 20}, 7);
        return p.line({36, 20}, {36, -28}, 7);
    case Symbol::Heat: p.line({0, -40}, {0, 20}, 12); return p.circle({0, 26}, 18);
    case Symbol::Air: return drum(p, "A");
    }
}

} // namespace

// Maps the square of 100 units onto `size` pixels around the centre. Saving and restoring keeps
// the scale and the round line ends from reaching what the caller draws next.
void drawSymbol(Painter& painter, Symbol symbol, Vec2 centre, float size) {
    cairo_t* cairo = painter.cairo();
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    cairo_scale(cairo, size / 100, size / 100);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    draw(painter, symbol);
    cairo_restore(cairo);
}

} // namespace vantor::bake
