/*
 * Shows text on a mesh by rewriting texture coordinates. At the start findCells looks up the four
 * vertices of each cell by their marks and takes a private copy of the mesh; ParseText then wraps
 * the text into _lines, and DisplayText draws the part that belongs to _screen. If the lines do
 * not fit on one screen, SwitchScreen pages through them until the next ParseText. The vertices
 * must be found before anything is drawn, because drawing overwrites the marks.
 */
#include "world/signs/PlacaEletronicaQenPDP.h"

#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace vantor {

std::array<Vec2, 4> PlacaEletronicaQenPDP::cornerMarks(int cell) {
    const float u = 0.02f * cell;
    return {Vec2(u, 1), Vec2(u + 0.01f, 1), Vec2(u, 0.995f), Vec2(u + 0.01f, 0.995f)};
}

void PlacaEletronicaQenPDP::InitializeDisplay() {
    _initialized = findCells();
    if (_initialized)
        ParseText();
    else
        Log::error("The sign {} needs a mesh with the corner marks of its {} x {} cells, and at most {} of them",
                   object().path(), panelRows, panelColumns, kMostCells);
}

bool PlacaEletronicaQenPDP::findCells() {
    const Ref<Renderer> renderer = object().get<Renderer>();
    // Dividing avoids an overflow in rows times columns: with 12 columns 24 / 12 allows 2 rows,
    // with 13 only 1.
    if (!renderer || !renderer->mesh() || panelRows < 1 || panelColumns < 1 || panelRows > kMostCells / panelColumns)
        return false;
    for (int cell = 0; cell < panelRows * panelColumns; ++cell) {
        std::ranges::transform(cornerMarks(cell), _panelUVs[cell].begin(),
                               [&](Vec2 mark) { return FindUV(*renderer->mesh(), mark); });
        if (std::ranges::count(_panelUVs[cell], -1) > 0) return false;
    }
    // Other signs may share the mesh.
    _mesh = std::make_shared<Mesh>(*renderer->mesh());
    renderer->setMesh(_mesh);
    return true;
}

int PlacaEletronicaQenPDP::FindUV(const Mesh& mesh, Vec2 uv) {
    // Rounding lets a mark match despite small float errors; neighbouring marks lie at least 5
    // thousandths apart.
    const auto thousandths = [](Vec2 value) { return glm::round(value * 1000.0f); };
    const auto found = std::ranges::find_if(
        mesh.vertices, [&](const Vertex& vertex) { return thousandths(vertex.uv) == thousandths(uv); });
    return found == mesh.vertices.end() ? -1 : int(found - mesh.vertices.begin());
}

void PlacaEletronicaQenPDP::onFrame() {
    // ParseText stores its normalised text in both strings, so they differ only after a new
    // message has been assigned.
    if (_initialized && _text != MessageText) ParseText();
}

void PlacaEletronicaQenPDP::ParseText() {
    // A SwitchScreen left running would go on with a screen count taken from the old lines.
    stopRoutines();
    _text = MessageText = toUpper(replaceAll(MessageText, "\n", "|"));
    _lines.clear();
    _lastLineClosed = true;
    // "A|B C" gives the lines "A" and "B C": the bar closes a line, the space does not.
    for (const std::string& word : split(_text, ' ')) {
        const std::vector<std::string> parts = split(word, '|');
        for (size_t i = 0; i < parts.size(); ++i) {
            AddWordToLines(decodeUtf8(trim(parts[i])));
            if (i + 1 < parts.size()) _lastLineClosed = true;
        }
    }
    for (std::u32string& line : _lines) {
        line = decodeUtf8(trim(encodeUtf8(line)));
        // A line of 7 letters on 12 columns gets (12 - 7) / 2 = 2 spaces in front.
        line.insert(0, std::max(0, panelColumns - int(line.size())) / 2, U' ');
    }
    _screen = 0;
    DisplayText();
    if (int(_lines.size()) > panelRows) startRoutine(SwitchScreen());
}

void PlacaEletronicaQenPDP::AddWordToLines(std::u32string word) {
    const size_t columns = panelColumns;
    for (; word.size() > columns; word.erase(0, columns)) _lines.push_back(word.substr(0, columns));
    // _lastLineClosed starts true, so back() is not reached before a line exists. On 12 columns
    // WARNING and ZOMBIES would need 7 + 1 + 7 = 15, so they go on separate lines.
    if (_lastLineClosed || (!word.empty() && _lines.back().size() + 1 + word.size() > columns)) {
        _lines.push_back(word);
        _lastLineClosed = false;
    } else {
        _lines.back() += U' ' + word;
    }
}

void PlacaEletronicaQenPDP::DisplayText() {
    ClearDisplay();
    for (int row = 0; row < panelRows && row + panelRows * _screen < int(_lines.size()); ++row) {
        const std::u32string& line = _lines[row + panelRows * _screen];
        for (int col = 0; col < std::min(panelColumns, int(line.size())); ++col) DisplayCharacter(row, col, line[col]);
    }
}

void PlacaEletronicaQenPDP::ClearDisplay() {
    for (int cell = 0; cell < panelRows * panelColumns; ++cell)
        DisplayCharacter(cell / panelColumns, cell % panelColumns, U' ');
}

void PlacaEletronicaQenPDP::DisplayCharacter(int row, int col, char32_t ch) {
    const size_t found = ch < 128 ? DISPLAYABLE_CHARACTERS.find(char(ch)) : std::string_view::npos;
    // A character that the sheet lacks becomes index 0, the space.
    const int k = found == std::string_view::npos ? 0 : int(found);
    // Q has index 17, which gives column 17 % 16 = 1 and, in whole numbers, row 17 / 16 = 1.
    const Vec2 topLeft =
        Vec2(k % _TEXTURE_COLUMNS * _TEXTURE_PANEL_WIDTH, 1 - k / _TEXTURE_COLUMNS * _TEXTURE_PANEL_HEIGHT) +
        _TEXTURE_PANEL_MARGIN;
    for (int corner = 0; corner < 4; ++corner) {
        // The same order as in cornerMarks: the remainder picks left or right, the quotient top or
        // bottom.
        const Vec2 offset(corner % 2 * _TEXTURE_PANEL_WIDTH, -(corner / 2) * _TEXTURE_PANEL_HEIGHT);
        _mesh->vertices[_panelUVs.at(row * panelColumns + col)[corner]].uv = topLeft + offset;
    }
    _mesh->changed();
}

Routine PlacaEletronicaQenPDP::SwitchScreen() {
    // Rounded up: 3 lines on 2 rows give (3 + 2 - 1) / 2 = 2 screens.
    const int screens = (int(_lines.size()) + panelRows - 1) / panelRows;
    while (true) {
        co_await seconds(ScreenDisplayTime);
        ClearDisplay();
        co_await seconds(DelayBetweenScreens);
        _screen = (_screen + 1) % screens;
        DisplayText();
    }
}

} // namespace vantor
