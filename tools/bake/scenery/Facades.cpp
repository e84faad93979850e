/*
 * Bakes the sheet of wall bays that building fronts are made of, together with a matching sheet of
 * night light. paintAll walks the rows and bays of the facade grid, sets both painters to the
 * current cell and calls paintBay, which picks a drawing method by row and varies it by bay
 * number. Those methods work in cell units, with y growing downwards, and build a bay from back to
 * front out of shared pieces. Whatever glows or blocks light has to reach night_ as well as day_,
 * so the choice of helper decides what shows after dark.
 */
#include "bake/common/Bake.h"
#include "bake/scenery/Sheets.h"

namespace vantor::bake {
namespace {

using Atlas::Facade;

constexpr float kSide = 128; ///< Of a bay: 3.2 m across and a storey high.
constexpr Color kPlaster = Color::hex(0xefede8);
constexpr Color kWarmLight = Color::hex(0xffd48c);
constexpr std::uint32_t kPackets[] = {0xe8dcc0, 0xc89858, 0xb85040, 0x78a060, 0x6888b0, 0xe0c060, 0xd8d8d8};
constexpr std::uint32_t kWoodwork[] = {0x6b4428, 0xf4f4f0, 0x2c5f94, 0x3a6b48, 0x7c8088};

struct Shop {
    const char* name;
    const char* trade;
    std::uint32_t board;
    std::uint32_t letters;
};
// The order matters: paintBay works out an index from row and bay, four shops to a row. The four
// shop rows use up all sixteen entries, so another row needs four more shops.
constexpr Shop kShops[] = {
    {"CONVENIÊNCIA", "aberto 24 horas", 0x1d8a4e, 0xffffff},
    {"PADARIA ESTRELA", "pães · bolos · café", 0xf2c230, 0x7a2a14},
    {"FARMÁCIA", "saúde e bem-estar", 0xd0302c, 0xffffff},
    {"BAR DO ZÉ", "petiscos e porções", 0x20407c, 0xffd84a},
    {"MERCADINHO", "frutas · verduras", 0xe8762c, 0xffffff},
    {"AUTO PEÇAS", "pneus e baterias", 0x26282c, 0xf2c230},
    {"SORVETERIA", "açaí na tigela", 0x8a3c9c, 0xffffff},
    {"MODA PRAIA", "verão o ano todo", 0x20a8b8, 0xffffff},
    {"LANCHONETE", "salgados · sucos", 0xc8281c, 0xffe25a},
    {"BANCA CENTRAL", "jornais e revistas", 0x1c68b4, 0xffffff},
    {"PASTELARIA", "caldo de cana", 0xf6e04a, 0xb82818},
    {"PASSAGENS", "encomendas", 0xf4f4f0, 0x1c4888},
    {"AÇOUGUE", "bom corte", 0x8c1c20, 0xffffff},
    {"ÓTICA VISÃO", "exames de vista", 0xf4f4f0, 0x18786c},
    {"MATERIAIS", "para construção", 0x2c7c34, 0xffe25a},
    {"PIZZARIA", "forno a lenha", 0x3c2418, 0xffc860},
};

/// Paints each bay twice: as it is by day, and the light that it gives at night.
class FacadePainter {
public:
    // Bare plaster and total darkness are the starting state, so a method only paints what differs
    // from a plain unlit wall.
    FacadePainter() : day_(kWidth, kHeight, kPlaster), night_(kWidth, kHeight, Color::black()) {}

    void paintAll() {
        // The grain goes over the whole sheet before any bay, so it shows on bare wall but not
        // through opaque doors and frames. Large faint blotches come first, then fine specks.
        speckle(day_, rng_, {}, {kWidth, kHeight}, 5000, 14, 0.012f);
        speckle(day_, rng_, {}, {kWidth, kHeight}, 60000, 1.2f, 0.06f);
        for (int row = 0; row < int(Facade::Count); ++row) {
            const bool shops = row >= int(Facade::Shops1) && row <= int(Facade::Shops4);
            const int wide = shops ? Atlas::kBaysPerShop : 1;
            for (int bay = 0; bay < Atlas::kBays; bay += wide) {
                const int cell = row * Atlas::kBays + bay;
                // Nesting the calls gives both painters the same origin and clip, so one set of
                // coordinates serves day and night, and anything drawn past the cell is cut off.
                inCell(day_, Atlas::kFacades, cell, wide,
                       [&] { inCell(night_, Atlas::kFacades, cell, wide, [&] { paintBay(Facade(row), bay); }); });
            }
        }
        day_.save("scenery/facades");
        savePng("scenery/facades-lit", night_.picture().halved());
    }

private:
    static constexpr int kWidth = Atlas::kFacades.columns * Atlas::kFacades.cellWidth;
    static constexpr int kHeight = Atlas::kFacades.rows * Atlas::kFacades.cellHeight;

    void paintBay(Facade facade, int bay) {
        switch (facade) {
        case Facade::HouseFront: return houseFront(bay);
        case Facade::HouseWindows: return houseWindows(bay);
        case Facade::ColonialDoors: return colonial(bay, true);
        case Facade::ColonialWindows: return colonial(bay, false);
        case Facade::GardenWall: return gardenWall(bay);
        case Facade::Balconies: return bay % 3 == 2 ? flatWindows() : balcony();
        case Facade::FlatWindows: return flatWindows();
        case Facade::OfficeGlass: return curtainWall(30, 0.5f);
        case Facade::ShedWall: return shed(false);
        case Facade::ShedDoors: return shed(bay % 3 == 1);
        case Facade::StationHall: return bay % 4 == 3 ? dado() : curtainWall(8, 1);
        case Facade::Plaster: return stains();
        // Each shop takes two bays: bay 4 of the second shop row gives 1 * 4 + 4 / 2 = 6,
        // SORVETERIA. A new Facade value needs a case of its own, as anything unlisted is taken
        // for a shop row.
        default: return shop(kShops[(int(facade) - int(Facade::Shops1)) * 4 + bay / 2]);
        }
    }

    // Fades black down over the day picture, with top and bottom as the opacities at either end.
    // Night light is left as it is.
    void shade(Vec2 corner, Vec2 size, float top, float bottom) {
        day_.setGradient(corner, Color::black().withAlpha(top), corner + Vec2(0, size.y),
                         Color::black().withAlpha(bottom));
        day_.rect(corner, size);
    }

    /// Something in front of the glass, which also blocks the light.
    void bar(Color color, Vec2 corner, Vec2 size) {
        fill(day_, color, corner, size);
        // Black at 0.8 leaves a fifth of the light beneath, so bars become silhouettes. That needs
        // the light to be there already, so glass has to come first.
        fill(night_, Color::black().withAlpha(0.8f), corner, size);
    }

    // A litChance of 1 gives a pane that is certainly lit and has no curtain, as the station hall
    // uses. Below 1, half the panes get a pale curtain over a fifth to a half of their width, from
    // the left edge.
    void glass(Vec2 corner, Vec2 size, float litChance) {
        day_.setGradient(corner, Color::hex(0x7494ac), corner + Vec2(size.x * 0.3f, size.y), Color::hex(0x1c2a36));
        day_.rect(corner, size);
        if (litChance < 1 && rng_.chance(0.5f))
            fill(day_, Color::hex(0xe8e0cc, 0.55f), corner, {size.x * rng_.range(0.2f, 0.5f), size.y});
        shade(corner, {size.x, 7}, 0.5f, 0);
        // Returning here keeps the pane dark, since the night sheet began black.
        if (!rng_.chance(litChance)) return;
        const Color light = rng_.chance(0.75f) ? kWarmLight : Color::hex(0xd8e8ff);
        night_.setGradient(corner, light * 0.85f, corner + Vec2(0, size.y), light * 0.5f);
        night_.rect(corner, size);
    }

    void window(Vec2 corner, Vec2 size, Color frame, int panes) {
        fill(day_, frame, corner - 3.0f, size + 6.0f);
        glass(corner, size, 0.45f);
        // There is one divider fewer than there are panes: a width of 72 with 3 panes puts them at
        // 23 and 47, and a single pane gets none.
        for (int i = 1; i < panes; ++i) bar(frame, corner + Vec2(size.x * i / panes - 1, 0), {2.5f, size.y});
        fill(day_, Color::grey(0.8f), corner + Vec2(-6, size.y + 3), {size.x + 12, 3});
        shade(corner + Vec2(-5, size.y + 6), {size.x + 10, 12}, 0.22f, 0);
    }

    // Works on the day sheet alone, so it adds no light. step is the gap between grooves along
    // each axis, and zero means none; testing it in the loop conditions keeps a zero step from
    // looping for ever.
    void boards(Color color, Vec2 corner, Vec2 size, Vec2 step) {
        fill(day_, color, corner, size);
        for (float y = step.y; step.y > 0 && y < size.y; y += step.y)
            fill(day_, color * 0.72f, corner + Vec2(0, y), {size.x, 1.2f});
        for (float x = step.x; step.x > 0 && x < size.x; x += step.x)
            fill(day_, color * 0.72f, corner + Vec2(x, 0), {1.2f, size.y});
        shade(corner, {size.x, 8}, 0.4f, 0);
    }

    void dado() { fill(day_, Color::black().withAlpha(0.16f), {0, 106}, {kSide, 22}); }

    void stains() {
        for (int i = 0; i < 5; ++i)
            shade({rng_.value() * kSide, 0}, {rng_.range(3.0f, 12.0f), rng_.range(20.0f, 70.0f)}, 0.06f, 0);
    }

    void houseFront(int bay) {
        const Color wood = Color::hex(rng_.pick(kWoodwork));
        dado();
        // Bays 1 and 5 get a front door and a lamp, bay 7 a wide slatted door, even bays a
        // shuttered window and bay 3 a window without shutters.
        if (bay % 4 == 1) {
            fill(day_, Color::white(), {41, 35}, {46, 93});
            boards(wood, {45, 39}, {38, 89}, {9.5f, 0});
            fill(day_, Color::hex(0xd8c070), {76, 84}, {4, 4});
            night_.setColor(kWarmLight);
            night_.circle({100, 42}, 5);
        } else if (bay == 7) {
            boards(wood, {12, 34}, {104, 94}, {0, 8});
        } else {
            shuttered(wood, bay % 2 == 0);
        }
        // The shadow at the top comes last so that it falls across woodwork as well as wall.
        shade({}, {kSide, 22}, 0.35f, 0);
    }

    // The shutters span 14 to 36 and 92 to 114, one unit clear of the window frame at 37 to 91, so
    // these numbers have to move together.
    void shuttered(Color wood, bool shutters) {
        window({40, 40}, {48, 46}, shutters ? wood : Color::white(), 2);
        for (const float x : {14.0f, 92.0f}) {
            if (shutters) boards(wood, {x, 37}, {22, 52}, {0, 4});
        }
    }

    void houseWindows(int bay) {
        stains();
        // Bay 5 has one small window and bay 2 stays blank. Of the others, bays 0 and 6 have
        // shutters.
        if (bay == 5)
            window({52, 38}, {24, 20}, Color::white(), 1);
        else if (bay != 2)
            shuttered(Color::hex(rng_.pick(kWoodwork)), bay == 0 || bay == 6);
        shade({}, {kSide, 18}, 0.28f, 0);
    }

    void colonial(int bay, bool ground) {
        const Color wood = Color::hex(bay < 4 ? 0x1f5c9c : 0x2c7048);
        const Color trim = Color::hex(bay < 4 ? 0xf0c048 : 0xffffff);
        if (ground) fill(day_, wood * 0.9f, {0, 110}, {kSide, 18});
        fill(day_, trim, {0, 0}, {kSide, 7});
        shade({0, 7}, {kSide, 12}, 0.3f, 0);
        for (const float x : {14.0f, 78.0f}) {
            // Only the left opening on the ground floor can be a door. With x at 14, bays 1, 4 and
            // 7 give 15, 18 and 21, which divide by three, so they get a window there instead.
            const bool door = ground && (bay + int(x)) % 3 != 0 && x < 20;
            const float height = door ? 110 : ground ? 58 : 72;
            fill(day_, trim, {x - 5, 27}, {46, height + 10}, 9);
            if (door) {
                // From y 34 a height of 110 reaches 144, past the cell's 128. The clip cuts the
                // door off at the ground, along with the lower rounded corners of its trim.
                boards(wood, {x, 34}, {36, height}, {18, 24});
                continue;
            }
            fill(day_, wood, {x, 33}, {36, height}, 5);
            glass({x + 3, 37}, {30, height - 8}, 0.5f);
            for (int i = 1; i < 3; ++i) bar(Color::white(), {x + 2 + i * 10, 37}, {1.6f, height - 8});
            for (float y = 48; y < 28 + height; y += 12) bar(Color::white(), {x + 3, y}, {30, 1.6f});
            // Having !ground in the condition ends this loop at once on the ground floor, so only
            // upstairs windows get rails across their foot.
            for (float rail = -5; !ground && rail < 42; rail += 4.5f)
                bar(Color::grey(0.12f), {x + rail, 86}, {1.5f, 24});
            if (!ground) bar(Color::grey(0.12f), {x - 6, 85}, {48, 2});
        }
    }

    void gardenWall(int bay) {
        stains();
        dado();
        const Color iron = Color::hex(rng_.pick(kWoodwork));
        if (bay % 3 == 0) {
            // Bays 0, 3 and 6 have gates: level slats in bay 3, upright grooves in the other two.
            boards(iron, {8, 8}, {112, 120}, bay == 3 ? Vec2(0, 9) : Vec2(7, 0));
        } else if (bay % 3 == 1) {
            // Railings with a hedge behind them.
            fill(day_, Color::hex(0x2f5426), {8, 8}, {112, 66});
            for (int i = 0; i < 260; ++i) {
                day_.setColor(Color::hex(rng_.chance(0.06f) ? 0xd84888 : 0x5c9038) * rng_.range(0.5f, 1.1f));
                // The centres stay 3 units, the radius of a dot, inside the opening, so no leaf
                // spills onto the wall.
                day_.circle({rng_.range(11.0f, 117.0f), rng_.range(11.0f, 71.0f)}, 3);
            }
            for (float x = 12; x < 120; x += 7) fill(day_, iron, {x, 8}, {1.8f, 66});
        }
        fill(day_, Color::grey(0.7f), {}, {kSide, 7});
    }

    void slabEdge() { fill(day_, Color::black().withAlpha(0.13f), {0, 118}, {kSide, 10}); }

    void balcony() {
        fill(day_, Color::grey(0.5f), {6, 10}, {116, 108});
        glass({22, 26}, {84, 90}, 0.45f);
        bar(Color::grey(0.85f), {63, 26}, {2.5f, 90});
        shade({6, 10}, {116, 34}, 0.55f, 0);
        // The panel is translucent by day, yet at night it dims the room like any other bar, as
        // bar ignores the given colour there.
        bar(Color::hex(0x9cc4c4, 0.75f), {4, 78}, {120, 38});
        bar(Color::white(), {2, 75}, {124, 4});
        fill(day_, Color::white(), {0, 114}, {kSide, 14});
    }

    void flatWindows() {
        slabEdge();
        window({28, 34}, {72, 48}, Color::grey(0.85f), 3);
        if (rng_.chance(0.3f)) boards(Color::grey(0.8f), {88, 95}, {22, 15}, {0, 3});
    }

    void curtainWall(float spandrel, float litChance) {
        glass({0, 4}, {kSide, kSide - spandrel - 4}, litChance);
        fill(day_, Color::hex(0x58a0c8, 0.22f), {0, 4}, {kSide, kSide - spandrel - 4});
        // Uprights stand at -1.5, 41.2, 83.8 and 126.5. The cell edge halves the first and last,
        // so two such bays side by side share one full upright.
        for (float x = -1.5f; x < kSide; x += kSide / 3) bar(Color::grey(0.78f), {x, 0}, {3, kSide - spandrel});
        bar(Color::grey(0.78f), {0, 36}, {kSide, 2.5f});
    }

    void shed(bool door) {
        // A rib every 8 units fits 16 times into a bay, so the ribs stay in step from one bay to
        // the next.
        for (float x = 0; x < kSide; x += 8) fill(day_, Color::black().withAlpha(0.1f), {x, 0}, {3, kSide});
        fill(day_, Color::grey(0.72f), {}, {7, kSide});
        if (door) return boards(Color::hex(0x66788a), {14, 24}, {108, 104}, {0, 6});
        glass({20, 18}, {96, 20}, 0.4f);
        for (float x = 43; x < 110; x += 24) bar(Color::grey(0.8f), {x, 18}, {2, 20});
    }

    void shop(const Shop& shop) {
        const Color board = Color::hex(shop.board);
        fill(day_, lerp(board, kPlaster, 0.7f), {}, {2 * kSide, kSide});
        // The sign and the lit interior use the same geometry on both sheets, so the glow lines up
        // with the day picture.
        for (Painter* painter : {&day_, &night_}) {
            const float level = painter == &day_ ? 1 : 0.7f;
            fill(*painter, board * level, {5, 3}, {246, 35}, 2);
            painter->setColor(Color::hex(shop.letters) * level);
            painter->text(shop.name, {128, 15}, {.size = 21, .maxWidth = 226});
            painter->text(shop.trade, {128, 30}, {.size = 11, .bold = false});
            painter->setGradient({0, 46}, painter == &day_ ? Color::hex(0x24282c) : kWarmLight * 0.6f, {0, kSide},
                                 Color::hex(0x504c48));
            painter->rect({12, 46}, {232, 82});
        }
        // Shelves of goods behind the windows.
        for (float y = 66; y < 116; y += 15) {
            for (float x = 16; x < 236; x += rng_.range(5.0f, 9.0f)) {
                // Keeps goods out of the doorway. The random step sits in the loop header, so x
                // still moves on after continue.
                if (x > 100 && x < 152) continue;
                const float height = rng_.range(5.0f, 11.0f);
                const Color goods = lerp(board, Color::hex(rng_.pick(kPackets)), 0.7f);
                fill(day_, goods * 0.85f, {x, y - height}, {4.5f, height});
                fill(night_, goods * kWarmLight * 0.45f, {x, y - height}, {4.5f, height});
            }
        }
        // The tint, base panels and uprights must follow the goods in order to lie in front of
        // them.
        fill(day_, Color::hex(0x9cc0dc, 0.16f), {12, 46}, {232, 82});
        for (const float x : {12.0f, 158.0f}) bar(lerp(board, Color::grey(), 0.4f), {x, 114}, {86, 14});
        for (const float x : {11.0f, 54.0f, 97.0f, 156.0f, 200.0f, 242.0f}) bar(Color::grey(0.8f), {x, 46}, {3, 82});
        shade({5, 38}, {246, 16}, 0.45f, 0);
    }

    Painter day_;
    Painter night_;
    // All variation comes from this one fixed sequence. Adding, removing or moving a draw changes
    // the look of whatever is painted after it.
    Rng rng_{"facades"};
};

} // namespace

void bakeFacades() { FacadePainter().paintAll(); }

} // namespace vantor::bake
