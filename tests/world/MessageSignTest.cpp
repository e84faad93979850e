/*
 * Checks how an electronic sign lays text out on its panel, by decoding the texture coordinates
 * that it writes into its mesh. makeSign builds a mesh whose vertices carry the corner marks by
 * which the sign knows its cells, and shown turns the result back into characters. Frames must
 * pass between setting a text and reading it.
 */
#include "platform/render/Renderer.h"
#include "world/WorldTest.h"
#include "world/signs/PlacaEletronicaQenPDP.h"

namespace vantor {
namespace {

using Sign = PlacaEletronicaQenPDP;

class MessageSign : public WorldTest {
protected:
    // The marks go in cell by cell, which is why shown can find a cell's first corner at vertex 4
    // * cell. Fewer marked cells give a mesh that the sign has to refuse.
    Sign& makeSign(int markedCells = Sign::kMostCells) {
        const auto mesh = std::make_shared<Mesh>();
        for (int cell = 0; cell < markedCells; ++cell) {
            for (const Vec2& mark : Sign::cornerMarks(cell)) mesh->vertices.push_back({.uv = mark});
        }
        Sign& sign = make<Sign>();
        addRenderer(sign.object(), mesh, {});
        return sign;
    }

    /// Reads the panel back from its texture coordinates.
    static std::string shown(const Sign& sign) {
        std::string text;
        for (int cell = 0; cell < Sign::kMostCells; ++cell) {
            const Vec2 uv = sign.object().get<Renderer>()->mesh()->vertices[4 * cell].uv;
            if (cell == sign.panelColumns) text += '|';
            // The characters lie in a grid of 16 columns, counted from the top, while v runs
            // upwards. A uv of (0.125, 0.912109375) is column 2 of row 1, so index 2 + 16 = 18.
            // Rounding absorbs float error, and at() throws for an index outside the set.
            text += Sign::DISPLAYABLE_CHARACTERS.at(roundToInt(uv.x / 0.0625f) +
                                                    16 * roundToInt((1 - uv.y) / 0.087890625f));
        }
        return text;
    }
};

// A row has 12 cells, and an odd space goes to the right: WARNING leaves 5, so 2 before and 3
// after. A character that the panel lacks becomes one blank, a word longer than a row is split,
// and a text of one page shows the same page again.
TEST_F(MessageSign, WrapsCentresAndCyclesItsText) {
    const struct {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"WARNING ZOMBIES AHEAD!", "  WARNING   |  ZOMBIES   ", "   AHEAD!   |            "},
        {"go|on", "     GO     |     ON     ", "     GO     |     ON     "},
        {"pedágio", "  PED GIO   |            ", "  PED GIO   |            "},
        {"A|bcdefghijklmnop|Q", "     A      |BCDEFGHIJKLM", "    NOP     |     Q      "},
    };
    Sign& sign = makeSign();
    for (const auto& c : cases) {
        sign.MessageText = c.text;
        frames(1);
        EXPECT_EQ(shown(sign), c.first);
        engine.advance(6);
        EXPECT_EQ(shown(sign), c.second);
    }
}

// 23 marked cells are one short of the panel's 24, and 13 or 0 columns do not fit it either. Three
// frames yet three messages in all: each sign reports once, not in every frame.
TEST_F(MessageSign, RefusesAPanelThatItsMeshCannotShow) {
    makeSign(23);
    makeSign().panelColumns = 13;
    makeSign().panelColumns = 0;
    frames(3);
    EXPECT_EQ(log.count("needs a mesh with the corner marks"), 3);
}

} // namespace

} // namespace vantor
