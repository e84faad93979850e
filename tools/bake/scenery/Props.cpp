/*
 * Bakes the sheet of small props, a set of advertising posters and the lettering for message
 * signs. bakeProps goes through the sheet in two passes: single cells by way of paintProp, which
 * passes plain materials on to paintMaterial, and then the adverts, each two cells wide. The paint
 * functions draw from the origin in units of 128 to a cell and depend on inCell for placing and
 * clipping. Several of them also count on the colour that the previous call left set, so the order
 * of calls matters.
 */
#include "bake/common/Bake.h"
#include "bake/scenery/Sheets.h"

namespace vantor::bake {
namespace {

using Atlas::Prop;

constexpr float kSide = 128;
const Vec2 kCell(kSide);
const Vec2 kMiddle(kSide / 2);
constexpr Color kWarning = Color::hex(0xf8c820);
constexpr Color kSignRed = Color::hex(0xd02820);
constexpr Color kInk = Color::grey(0.08f);

struct Advert {
    const char* headline;
    const char* line;
    std::uint32_t top, bottom, accent;
};
constexpr Advert kAdverts[] = {
    {"Guaraná Maré", "geladinho é melhor", 0x14783c, 0x58b848, 0xf8d830},
    {"Café Serra Alta", "o sabor da manhã", 0x502814, 0xa86030, 0xf8e0b0},
    {"Visite o Litoral", "sol o ano inteiro", 0x1878d0, 0x68d0e8, 0xffe060},
    {"Pneus Tatu", "firmes na estrada", 0x202428, 0x585c64, 0xf87820},
    {"Vá de ônibus", "a cidade agradece", 0x183c88, 0x3888d8, 0xffffff},
    {"Festa Junina", "sábado, na praça", 0xb82030, 0xf08030, 0xffe860},
};
// Posters use every entry, while the sheet takes the first Atlas::kAdverts of them, so that number
// may not be larger than this table.
static_assert(std::size(kAdverts) == Atlas::kPosters);

// Places and radii are shares of size, so one drawing suits both the wide cell of 256 by 128 and
// the upright poster of 170 by 256. Only the letter sizes are fixed, with maxWidth to hold them
// in.
void paintAdvert(Painter& painter, const Advert& advert, Vec2 size) {
    painter.setGradient({}, Color::hex(advert.top), {0, size.y}, Color::hex(advert.bottom));
    painter.rect({}, size);
    painter.setColor(Color::hex(advert.accent));
    painter.circle(size * Vec2(0.78f, 0.78f), size.y * 0.17f);
    painter.setColor(Color::white().withAlpha(0.25f));
    // The centres lie below the lower edge, so only the tops of the circles show, from 0.82 of the
    // height downwards.
    for (const float x : {0.1f, 0.55f, 1.0f}) painter.circle(size * Vec2(x, 1.22f), size.y * 0.4f);
    painter.setColor(Color::white());
    painter.text(advert.headline, size * Vec2(0.5f, 0.24f), {.size = 32, .maxWidth = size.x * 0.9f});
    painter.setColor(Color::hex(advert.accent));
    painter.text(advert.line, size * Vec2(0.5f, 0.24f) + Vec2(0, 32),
                 {.size = 19, .italic = true, .maxWidth = size.x * 0.9f});
}

void paintRadial(Painter& painter, Color centre, Color middle, Color edge) {
    // The gradient ends at a radius of about 59, inside the cell's 64. Cairo carries the last
    // colour on beyond it, so the corners get the edge colour.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(kMiddle.x, kMiddle.y, 0, kMiddle.x, kMiddle.y, kSide * 0.46);
    for (const auto& [at, c] : {std::pair(0.1, centre), std::pair(0.4, middle), std::pair(1.0, edge)}) {
        cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(painter.cairo(), pattern);
    // Cairo's context keeps its own reference to the source, so ours can go before the rectangle
    // is painted.
    cairo_pattern_destroy(pattern);
    painter.rect({}, kCell);
}

// Strips start at x = 0. A step that divides 128, such as 8 or 16, keeps the rhythm going where
// the cell is repeated.
void paintStrips(Painter& painter, Color base, Color strip, float step, float width) {
    fill(painter, base, {}, kCell);
    for (float x = 0; x < kSide; x += step) fill(painter, strip, {x, 0}, {width, kSide});
}

void paintLimit(Painter& painter, const char* limit) {
    fill(painter, Color::white(), {}, kCell);
    fill(painter, kSignRed, {}, kCell, kSide);
    // An inset of 15 on every side leaves the red showing as a border around the white.
    fill(painter, Color::white(), Vec2(15), kCell - 30.0f, kSide);
    painter.setColor(kInk);
    painter.text(limit, {64, 58}, {.size = 54});
    painter.text("km/h", {64, 92}, {.size = 17});
}

// Leaves kInk as the current colour, which paintBend and paintWalker rely on to draw their
// symbols.
void paintWarning(Painter& painter) {
    fill(painter, kInk, {}, kCell);
    painter.setColor(kWarning);
    painter.polygon({{64, 5}, {123, 64}, {64, 123}, {5, 64}});
    painter.setColor(kInk);
}

void paintBend(Painter& painter, float side) {
    paintWarning(painter);
    // Mirrors the arrow about the middle of the sign: an x of 20 lands on 84 when side is 1 and on
    // 44 when it is -1.
    const auto at = [&](float x, float y) { return Vec2(64 + side * x, y); };
    painter.line(at(-9, 96), at(-9, 62), 10);
    painter.line(at(-10, 66), at(8, 48), 10);
    painter.polygon({at(20, 36), at(-2, 40), at(17, 59)});
}

void paintWalker(Painter& painter) {
    paintWarning(painter);
    painter.circle({66, 36}, 7);
    painter.line({65, 45}, {62, 70}, 10);
    for (const Vec2& foot : {Vec2(50, 94), Vec2(76, 94)}) painter.line({62, 68}, foot, 7);
    for (const Vec2& hand : {Vec2(48, 66), Vec2(80, 64)}) painter.line({65, 48}, hand, 5);
}

void paintBusStop(Painter& painter) {
    const Color blue = Color::hex(0x1f5fa8);
    fill(painter, blue, {}, kCell);
    fill(painter, Color::white(), {32, 14}, {64, 68}, 9);
    for (const float x : {38.0f, 78.0f}) fill(painter, Color::white(), {x, 78}, {12, 13}, 3);
    fill(painter, blue, {39, 26}, {50, 28}, 3);
    // The lamps come out blue because the fill for the windscreen has just set that colour.
    for (const float x : {44.0f, 84.0f}) painter.circle({x, 68}, 5);
    painter.setColor(Color::white());
    painter.text("ÔNIBUS", {64, 110}, {.size = 23});
}

void paintPitch(Painter& painter) {
    paintStrips(painter, Color::hex(0x4f9038), Color::hex(0x5ca044), 20, 10);
    painter.setColor(Color::white());
    cairo_t* cairo = painter.cairo();
    cairo_set_line_width(cairo, 0.8);
    // Each box is x, y, width and height. The second covers the left half, so its right side at 64
    // doubles as the halfway line.
    for (const Vec4& box : {Vec4(4, 6, 120, 116), Vec4(4, 6, 60, 116), Vec4(4, 36, 18, 56), Vec4(106, 36, 18, 56)})
        cairo_rectangle(cairo, box.x, box.y, box.z, box.w);
    // Without a new sub-path, cairo would join the last rectangle to the start of the circle with
    // a line.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, 64, 64, 13, 0, 2 * kPi);
    cairo_stroke(cairo);
}

void paintMaterial(Painter& painter, Prop prop, Rng& rng) {
    switch (prop) {
    case Prop::Concrete: fill(painter, Color::grey(0.9f), {}, kCell); break;
    case Prop::Sheeting: paintStrips(painter, Color::grey(0.88f), Color::grey(0.74f), 8, 3); break;
    case Prop::Planks: paintStrips(painter, Color::grey(0.88f), Color::grey(0.55f), 16, 2); break;
    case Prop::Thatch: paintStrips(painter, Color::hex(0xb89858), Color::hex(0x8a6c38), 2.7f, 1); break;
    default:
        fill(painter, Color::grey(0.4f), {}, kCell);
        for (int i = 0; i < 99; ++i) {
            // Lays 11 rows of 9 stones, with odd rows moved half a stone to the left: stone 10 is
            // column 1 of row 1 and lands at 8, 12. The ninth stone fills the gap that the shift
            // leaves on the right; in even rows it falls outside the clip.
            fill(painter, Color::hex(0xb8ac98) * rng.range(0.7f, 1.05f), Vec2(i % 9 * 16 - i / 9 % 2 * 8, i / 9 * 12),
                 {15, 11}, 3);
        }
    }
    // Shared by all the materials, which is why the cases above break instead of returning.
    speckle(painter, rng, {}, kCell, 900, 2.5f, 0.07f);
}

void paintProp(Painter& painter, Prop prop, Rng& rng) {
    switch (prop) {
    case Prop::White: return fill(painter, Color::white(), {}, kCell);
    // Shadow fades out through its alpha, whereas Glow fades through brightness down to black.
    case Prop::Shadow: return paintRadial(painter, Color::black(), Color::black().withAlpha(0.9f), Color::clear());
    case Prop::Glow: return paintRadial(painter, Color::white(), Color::grey(0.16f), Color::black());
    case Prop::Limit50: return paintLimit(painter, "50");
    case Prop::Limit60: return paintLimit(painter, "60");
    case Prop::Limit90: return paintLimit(painter, "90");
    case Prop::BendLeft: return paintBend(painter, -1);
    case Prop::BendRight: return paintBend(painter, 1);
    case Prop::Crossing: return paintWalker(painter);
    case Prop::BusStop: return paintBusStop(painter);
    case Prop::Pitch: return paintPitch(painter);
    case Prop::Awning: return paintStrips(painter, Color::white(), Color::grey(0.7f), 16, 8);
    case Prop::Chevron:
        fill(painter, kInk, {}, kCell);
        painter.setColor(kWarning);
        return painter.polygon({{68, 8}, {112, 8}, {62, 64}, {112, 120}, {68, 120}, {16, 64}});
    case Prop::Stripes:
        fill(painter, kWarning, {}, kCell);
        painter.setColor(kInk);
        // Starting a whole cell to the left covers the lower left corner, and the 10 units of
        // overshoot put the line ends outside the clip.
        for (float x = -kSide; x < kSide; x += 48) painter.line({x - 10, -10}, {x + kSide + 10, kSide + 10}, 16);
        return;
    case Prop::Stop:
        fill(painter, kSignRed, {}, kCell);
        painter.setColor(Color::white());
        return painter.text("PARE", kMiddle, {.size = 40, .maxWidth = 100});
    case Prop::Fuel:
        fill(painter, Color::hex(0x1d8a4e), {}, kCell);
        fill(painter, kWarning, {0, 84}, {kSide, 12});
        painter.setColor(Color::white());
        painter.text("POSTO", {64, 28}, {.size = 28});
        return painter.text("SABIÁ", {64, 60}, {.size = 32});
    default: return paintMaterial(painter, prop, rng);
    }
}

/// Amber letters for the message signs, in the order and place that PlacaEletronicaQenPDP expects.
void bakeMessageFont() {
    // Sixteen characters to a row, so the 64 here fill four rows. They are read one byte at a
    // time, which limits the list to ASCII.
    constexpr std::string_view kCharacters = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$^()-+=<>?,./:'*_\"#;[]{}%&";
    const Vec2 cell(32, 45);
    Painter font(512, 512, Color::grey(0.03f));
    font.setColor(Color::hex(0xffb020));
    for (int k = 0; k < int(kCharacters.size()); ++k) {
        // Adding a half centres the letter in its cell: A has index 1 and lands at 48, 22.5, while
        // 0 has index 27, column 11 of row 1, and lands at 368, 67.5.
        font.text({kCharacters[k]}, (Vec2(k % 16, k / 16) + 0.5f) * cell, {.size = 40, .maxWidth = 27});
    }
    font.save("scenery/message-font");
}

} // namespace

void bakeProps() {
    const Atlas::Grid& grid = Atlas::kProps;
    Painter sheet(grid.columns * grid.cellWidth, grid.rows * grid.cellHeight);
    Rng rng("props");
    // Pitch has to remain the last Prop, or later ones are not painted. The cells from Adverts up
    // to Fuel are left for the loop below.
    for (int cell = 0; cell <= int(Prop::Pitch); ++cell) {
        if (cell < int(Prop::Adverts) || cell >= int(Prop::Fuel))
            inCell(sheet, grid, cell, 1, [&] { paintProp(sheet, Prop(cell), rng); });
    }
    for (int i = 0; i < Atlas::kAdverts; ++i) {
        inCell(sheet, grid, int(Prop::Adverts) + 2 * i, 2, [&] {
            paintAdvert(sheet, kAdverts[i], {2 * kSide, kSide});
        });
    }
    sheet.save("scenery/props");

    for (int i = 0; i < Atlas::kPosters; ++i) {
        Painter poster(170, 256);
        paintAdvert(poster, kAdverts[i], {170, 256});
        poster.save("scenery/posters/" + std::to_string(i));
    }
    bakeMessageFont();
}

} // namespace vantor::bake
