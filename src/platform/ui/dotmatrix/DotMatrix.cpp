/*
 * Shows a short text as a picture of dots on a panel, fed by a queue of texts and pauses. onFrame
 * drains the queue and passes the last text due to show, which repaints the texture if the text
 * has changed. Before onCreate has made the material, a text is just stored, and onCreate paints
 * it.
 */
#include "platform/ui/dotmatrix/DotMatrix.h"

#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/ui/dotmatrix/DotFont.h"

namespace vantor {
namespace {

constexpr int kPixelsPerDot = 4;
constexpr int kLetterPitch = kDotLetterWidth + 1;
constexpr std::size_t kLongestQueue = 32; ///< An inactive display is still fed, but does not drain.
constexpr float kUnlitShare = 0.09f;

void paintDot(Picture& picture, int column, int row, Color color) {
    // Leaves the last pixel of the 4 by 4 cell black, which is the gap between dots.
    for (int y = 0; y < kPixelsPerDot - 1; ++y)
        for (int x = 0; x < kPixelsPerDot - 1; ++x)
            picture.at(column * kPixelsPerDot + x, row * kPixelsPerDot + y) = Color32::from(color);
}

/// The text is centred, inside a border of one dot.
Picture paintText(const std::string& text, int letters, Color lit) {
    const std::u32string shown = decodeUtf8(text).substr(0, letters);
    const int columns = letters * kLetterPitch + 1;
    const int rows = kDotLetterHeight + 2;
    Picture picture(columns * kPixelsPerDot, rows * kPixelsPerDot, Color32::from(Color::black()));
    for (int dot = 0; dot < columns * rows; ++dot) paintDot(picture, dot % columns, dot / columns, lit * kUnlitShare);

    // Centres by whole letter cells. Two letters on a display of five start at column 1 + 3 * 6 /
    // 2 = 10 and end at 20, leaving ten columns on either side of 31.
    int column = 1 + (letters - int(shown.size())) * kLetterPitch / 2;
    for (const char32_t letter : shown) {
        for (const std::uint8_t dots : dotLetter(letter)) {
            // Row 0 is at the bottom, so bit 0 lands in row 7 and bit 6 in row 1, inside the
            // border.
            for (int bit = 0; bit < kDotLetterHeight; ++bit)
                if (dots >> bit & 1) paintDot(picture, column, kDotLetterHeight - bit, lit);
            ++column;
        }
        ++column;
    }
    return picture;
}

MeshPtr panelMesh(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        mesh->vertices.push_back({.position = Vec3((corner - 0.5f) * size, 0), .normal = -kForward, .uv = corner});
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

} // namespace

void DotMatrix::onCreate() {
    const auto dots = Texture::fromPicture(paintText(text_, letters, litColor), {.repeat = false});
    material_ = makeMaterial(Shader::Unlit, Color::white(), dots);
    addRenderer(object(), panelMesh(size), material_).castShadows = false;
}

void DotMatrix::queueText(std::string text) { queue({std::move(text)}); }

void DotMatrix::queuePause(float seconds) { queue({std::nullopt, seconds}); }

void DotMatrix::queue(Command command) {
    if (commands_.size() == kLongestQueue) commands_.pop_front();
    commands_.push_back(std::move(command));
}

void DotMatrix::setText(std::string text) {
    commands_.clear();
    show(std::move(text));
}

// Texts have no pause and go through at once, so of several in a row only the last is painted. A
// pause of 0.5 at 0.2 a frame holds the queue for two frames and ends in the third. No text leaves
// the display as it is, while an empty one clears it.
void DotMatrix::onFrame() {
    std::optional<std::string> latest;
    while (!commands_.empty()) {
        Command& next = commands_.front();
        if (next.text) latest = next.text;
        next.pause -= Time::delta();
        if (next.pause > 0) break;
        commands_.pop_front();
    }
    if (latest) show(*latest);
}

void DotMatrix::show(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (material_) material_->texture->setPicture(paintText(text_, letters, litColor));
}

} // namespace vantor
