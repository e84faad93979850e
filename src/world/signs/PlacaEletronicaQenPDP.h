#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>

namespace vantor {

/// A roadside message sign. Each character cell is a quad of its renderer's mesh, whose texture coordinates pick a
/// character from a font sheet. A long text is wrapped, centred and shown screen by screen.
///
/// As made, the mesh marks the corners of cell b (counted row by row) by their texture coordinates:
/// u is 0.02 b on the left and 0.02 b + 0.01 on the right; v is 1 at the top and 0.995 at the bottom.
class PlacaEletronicaQenPDP : public Component {
public:
    static constexpr std::string_view DISPLAYABLE_CHARACTERS =
        " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$^()-+=<>?,./:'*_\"#;[]{}%&";
    static constexpr int _TEXTURE_COLUMNS = 16;
    static constexpr int _TEXTURE_ROWS = 4;
    static constexpr float _TEXTURE_PANEL_HEIGHT = 0.087890625f;
    static constexpr float _TEXTURE_PANEL_WIDTH = 0.0625f;
    static constexpr float _TEXTURE_PANEL_MARGIN = 0.001f;
    static constexpr int kMostCells = 24;

    int panelRows = 2;
    int panelColumns = 12;
    std::string MessageText = "WARNING ZOMBIES AHEAD!"; ///< "|" breaks the line.
    float ScreenDisplayTime = 5;
    float DelayBetweenScreens = 0.5f;

    /// The marks of a cell's top-left, top-right, bottom-left and bottom-right corners.
    static std::array<Vec2, 4> cornerMarks(int cell);

    void InitializeDisplay();
    void ParseText();
    void DisplayText();
    void DisplayCharacter(int row, int col, char32_t ch);
    void ClearDisplay();

private:
    void onStart() override { InitializeDisplay(); }
    void onFrame() override;
    bool findCells();
    static int FindUV(const Mesh& mesh, Vec2 uv);
    void AddWordToLines(std::u32string word);
    Routine SwitchScreen();

    std::vector<std::u32string> _lines;
    std::string _text;
    int _screen = 0;
    bool _lastLineClosed = true;
    std::array<std::array<int, 4>, kMostCells> _panelUVs{};
    MeshPtr _mesh;
    bool _initialized = false;
};

} // namespace vantor
