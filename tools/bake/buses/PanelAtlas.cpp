// The dials, tell-tales and switches. The lit twin is the light that each adds.
#include <fmt/format.h>

#include "bake/buses/Artwork.h"

namespace vantor::bake {

namespace {

using namespace panelAtlas;

constexpr Color kGreen = Color::hex(0x2cf05a);
constexpr Color kAmber = Color::hex(0xffb020);
constexpr Color kRed = Color::hex(0xff3524);
constexpr Color kBlue = Color::hex(0x3a80ff);

// Paints the whole panel atlas in one of its two looks. Both go through the same code and differ
// only in colour, so every shape has the same place in each.
class Panel {
public:
    explicit Panel(bool lit) : lit_(lit) {}

    void bake() {
        paintCluster();
        paintTellTales();
        paintRockers();
        paintKeys();
        paintRadio();
        {
            // The block ends this clip before the sheet is saved.
            const InRegion in(p_, needle);
            flood(p_, Color::hex(lit_ ? 0xc03810 : 0xff4a22));
        }
        p_.save(lit_ ? "onibus/panelLit" : "onibus/panel");
    }

private:
    // The lit picture is added as light, so surfaces that don't glow must be black there.
    Color body(uint32_t rgb) const { return lit_ ? Color::black() : Color::hex(rgb); }
    Color ink() const { return Color::hex(lit_ ? 0x8fb4c8 : 0xf2f4f6); }

    static constexpr float kPixelsPerMetre = cluster.width / kClusterWidth;
    // Dials are placed in metres from the middle of the cluster with y up, hence the minus. The
    // result counts from the cluster's corner and is only right while an InRegion for the cluster
    // is in force.
    static Vec2 centreOf(const Dial& dial) {
        return Vec2(cluster.width, cluster.height) / 2.0f + Vec2(dial.x, -dial.y) * kPixelsPerMetre;
    }

    void paintFace(const Dial& dial) {
        const float radius = dial.radius * kPixelsPerMetre;
        // The lit face is black in the middle with a faint glow at the rim.
        setRadialGradient(p_, centreOf(dial), radius, body(0x24272e),
                          lit_ ? Color::hex(0x04101c) : Color::hex(0x08090b));
        p_.circle(centreOf(dial), radius);
    }

    // Spreads 0 to `top` evenly over kDialSweep, centred on straight up: 0 lies half a sweep to
    // the left, and on the speed dial's scale half of `top` points up. `minorStep` must be above
    // zero or the loop never ends, and `majorStep` should be a multiple of it for every numbered
    // tick to be reached.
    void paintDial(const Dial& dial, int top, int minorStep, int majorStep, const char* unit) {
        const Vec2 centre = centreOf(dial);
        const float radius = dial.radius * kPixelsPerMetre;
        p_.setColor(ink());
        for (int value = 0; value <= top; value += minorStep) {
            const float degrees = kDialSweep * (float(value) / float(top) - 0.5f);
            const bool major = value % majorStep == 0;
            // Ticks end 6 pixels inside the rim; the major ones reach further in and carry their
            // number beneath.
            p_.line(onDial(centre, radius - (major ? 26 : 17), degrees), onDial(centre, radius - 6, degrees),
                    major ? 6 : 3);
            if (major) p_.text(std::to_string(value), onDial(centre, radius - 55, degrees), {.size = 36});
        }
        p_.text(unit, centre + Vec2(0, radius * 0.66f), {.size = 25, .bold = false});
    }

    void paintCluster() {
        const InRegion in(p_, cluster);
        flood(p_, body(0x131417));
        paintFace(speedDial);
        paintFace(rpmDial);
        // Uses the same formula as paintDial, so the coloured bands agree with the ticks. They
        // must come before paintDial, because they cover the ring from 22.5 to 5.5 pixels inside
        // the rim, where the ticks are drawn.
        const auto band = [&](float fromRpm, float toRpm, Color colour) {
            p_.setColor(colour * (lit_ ? 0.5f : 0.85f));
            arc(p_, centreOf(rpmDial), rpmDial.radius * kPixelsPerMetre - 14,
                kDialSweep * (fromRpm / kDialTopRpm - 0.5f), kDialSweep * (toRpm / kDialTopRpm - 0.5f), 17);
        };
        band(1200, 2200, kGreen);
        band(2800, kDialTopRpm, kRed);
        paintDial(speedDial, int(kDialTopSpeed), 5, 20, "km/h");
        // Counted in hundreds, so a tick stands for 100 rpm and a number appears every 500.
        paintDial(rpmDial, int(kDialTopRpm) / 100, 1, 5, "rpm x100");

        // Matched to smallDials by position, so both lists must keep the same order, and this one
        // must not be shorter.
        constexpr Symbol kSymbols[] = {Symbol::Fuel, Symbol::Air, Symbol::Heat, Symbol::Air};
        for (size_t i = 0; i < std::size(smallDials); ++i) {
            const Vec2 centre = centreOf(smallDials[i]);
            paintFace(smallDials[i]);
            p_.setColor(body(0x8a8e96));
            arc(p_, centre, 54, 0, 360, 3);
            p_.setColor(ink());
            // Five ticks, at -70, -35, 0, 35 and 70 degrees.
            for (float degrees = -70; degrees <= 70; degrees += 35)
                p_.line(onDial(centre, 37, degrees), onDial(centre, 49, degrees), 4);
            drawSymbol(p_, kSymbols[i], centre + Vec2(0, 30), 28);
        }
        p_.setColor(lit_ ? Color::hex(0x0c2c3c) : Color::hex(0x1c2a30));
        // Runs from 62 to 126 below the middle, so the name at 94 is centred in it.
        p_.rect(in.middle + Vec2(-66, 62), {132, 64}, 8);
        p_.setColor(ink());
        p_.text("VANTOR", in.middle + Vec2(0, 94), {.size = 26, .italic = true});
    }

    void paintTellTales() {
        // The position in this list is the cell in the atlas, so reordering it changes which lamp
        // shows which symbol.
        constexpr std::pair<Symbol, Color> kLooks[] = {
            {Symbol::Left, kGreen},    {Symbol::BothWays, kGreen}, {Symbol::Right, kGreen},
            {Symbol::LowBeam, kGreen}, {Symbol::HighBeam, kBlue},  {Symbol::Stop, kAmber},
            {Symbol::Battery, kRed},   {Symbol::Parking, kRed},    {Symbol::Brake, kAmber}};
        int cell = 0;
        for (const auto& [symbol, colour] : kLooks) {
            const InRegion in(p_, tellTale.cell(cell++));
            // When lit, the cell glows faintly around its symbol.
            flood(p_, lit_ ? colour * 0.16f : Color::hex(0x0a0b0d));
            p_.setColor(lit_ ? colour : Color::hex(0x2e3036));
            drawSymbol(p_, symbol, in.middle, 82);
        }
    }

    void paintKeyBody(const InRegion& in, uint32_t rgb) {
        flood(p_, body(0x101113));
        // Darkens to 60% towards the bottom. In the lit look body() gives black at both ends, so
        // no key body glows.
        p_.setGradient({}, body(rgb), {0, in.size.y}, body(rgb) * 0.6f);
        p_.rect({5, 4}, in.size - Vec2(10, 8), 10);
    }

    void paintRockers() {
        constexpr std::pair<Symbol, const char*> kLooks[] = {{Symbol::LowBeam, "BAIXO"},   {Symbol::HighBeam, "ALTO"},
                                                             {Symbol::Lamp, "LUZ 1"},      {Symbol::Lamp, "LUZ 2"},
                                                             {Symbol::Lamp, "LUZ 3"},      {Symbol::Wiper, "LIMP."},
                                                             {Symbol::FastWiper, "RÁPIDO"}};
        for (int on = 0; on < 2; ++on) {
            int cell = 0;
            for (const auto& [symbol, label] : kLooks) {
                // The switch picks the column and its state the row. The keys further down are
                // laid out in the same way.
                const InRegion in(p_, rocker.cell(cell++, on));
                paintKeyBody(in, 0x4a4d55);
                // The strip is a lamp: green when on, and black in the lit look when off.
                p_.setColor(on ? kGreen : body(0x16181a));
                p_.rect({22, 10}, {52, 14}, 6);
                p_.setColor(on ? kGreen : ink());
                drawSymbol(p_, symbol, {48, 61}, 58);
                p_.text(label, {48, 108}, {.size = 21, .maxWidth = 78});
            }
        }
    }

    void paintKeys() {
        for (int on = 0; on < 2; ++on) {
            for (int i = 0; i < 3; ++i) {
                const InRegion in(p_, gearKey.cell(i, on));
                paintKeyBody(in, on ? 0x1c6a30 : 0x4a4d55);
                // In the lit look the gears not chosen shine at 40%, so that the chosen one stands
                // out.
                p_.setColor(on ? Color::hex(0x90ffa8) : ink() * (lit_ ? 0.4f : 1));
                p_.text(std::string(1, "DNR"[i]), in.middle, {.size = 84});
            }
            for (int i = 0; i < 8; ++i) {
                const InRegion in(p_, doorKey.cell(i, on));
                paintKeyBody(in, on ? 0xff5a30 : 0x2d5f9e);
                p_.setColor(ink());
                drawSymbol(p_, Symbol::Door, {40, 40}, 52);
                // The first four are D1 to D4 and the rest E1 to E4: i = 5 gives "E2".
                p_.text(fmt::format("{}{}", i < 4 ? 'D' : 'E', i % 4 + 1), {40, 88}, {.size = 30});
            }
        }
        for (int i = 0; i < 4; ++i) {
            const InRegion in(p_, climateKey.cell(i));
            paintKeyBody(in, 0x4a4d55);
            // Cells run power, minus, plus, fan; minus is blue and plus is red.
            p_.setColor(i == 1 ? Color::hex(0x6ab4ff) : i == 2 ? Color::hex(0xff6a50) : ink());
            if (i == 1 || i == 2) {
                p_.text(i == 1 ? "−" : "+", in.middle - Vec2(0, 5), {.size = 70});
            } else {
                drawSymbol(p_, i == 0 ? Symbol::Power : Symbol::Fan, in.middle, 50);
            }
        }
    }

    void paintRadio() {
        const InRegion in(p_, radio);
        paintKeyBody(in, 0x26282d);
        p_.setColor(body(0x123038));
        p_.rect({84, 18}, {184, 50}, 6);
        // Not passed through body(), so the display shines in the lit look too.
        p_.setColor(Color::hex(0x5fd8ff));
        p_.text("FM 98.7", {176, 43}, {.size = 32});
        p_.setColor(body(0x8a8e96));
        for (float x : {42.0f, 310.0f}) p_.circle({x, 62}, 24);
        p_.setColor(body(0x4a4d55));
        // Five buttons, at 84, 122, 160, 198 and 236. The last ends at 268, flush with the display
        // above.
        for (float x = 84; x < 260; x += 38) p_.rect({x, 82}, {32, 26}, 4);
    }

    const bool lit_;
    Painter p_{kBusAtlasSize, kBusAtlasSize, Color::black()};
};

// Paints the multiplex screen in one pair of colours. All looks share this layout, so they can
// stand in for each other on the same mesh coordinates.
void bakeMultiplexLook(const char* name, Color tile, Color ink) {
    namespace at = multiplexAtlas;
    constexpr std::pair<Symbol, const char*> kLooks[] = {
        {Symbol::Lamp, "LUZ 1"},       {Symbol::Lamp, "LUZ 2"}, {Symbol::Lamp, "LUZ 3"}, {Symbol::Wiper, "LIMP."},
        {Symbol::FastWiper, "RÁPIDO"}, {Symbol::Fan, "1"},      {Symbol::Fan, "2"},      {Symbol::Fan, "3"},
        {Symbol::Sign, "LINHA"},       {Symbol::Stop, "ZERAR"}};
    constexpr int kScale = 4; // It is small on the screen.
    Painter p(kBusAtlasSize / kScale, kBusAtlasSize / kScale, Color::black());
    // Set before any InRegion, so regions and sizes can be given in full atlas pixels while the
    // picture has a quarter of the width and height.
    cairo_scale(p.cairo(), 1.0 / kScale, 1.0 / kScale);
    const auto paintTile = [&](const InRegion& in) {
        p.setColor(tile);
        p.rect({6, 6}, in.size - 12.0f, 22);
        // Leaves the ink set for the symbol or text that the caller draws next.
        p.setColor(ink);
    };
    for (int i = 0; i < int(std::size(kLooks)); ++i) {
        // Keys fill the rows from left to right: the remainder is the column and the quotient the
        // row.
        const InRegion in(p, at::key.cell(i % at::kKeysPerRow, i / at::kKeysPerRow));
        paintTile(in);
        drawSymbol(p, kLooks[i].first, {100, 76}, 104);
        p.text(kLooks[i].second, {100, 160}, {.size = 44});
    }
    for (const auto& [region, text] :
         {std::pair{at::stopScreen, "PARADA"}, {at::signScreen, "LETREIRO"}, {at::header, "VANTOR  MULTIPLEX"}}) {
        const InRegion in(p, region);
        paintTile(in);
        p.text(text, in.middle, {.size = in.size.y * 0.52f});
    }
    p.save(std::string("onibus/") + name);
}

} // namespace

void bakePanelAtlas(bool lit) { Panel(lit).bake(); }

void bakeMultiplex() {
    // The ink is barely lighter than the tile, so the symbols hardly show.
    bakeMultiplexLook("multiplexOff", Color::hex(0x0b0c0e), Color::hex(0x101215));
    bakeMultiplexLook("multiplexIdle", Color::hex(0x0a1c30), Color::hex(0x4e7490));
    bakeMultiplexLook("multiplexActive", Color::hex(0x0a4418), Color::hex(0x78a078));
}

} // namespace vantor::bake
