/*
 * Turns the positions of the objects below its own into a blue line on the minimap's layer.
 * onCreate makes the line, onStart gathers the objects once, and a timer then rereads their
 * positions.
 */
#include "controls/gps/LineRendererGPS.h"

#include "platform/render/LineRenderer.h"

#include <ranges>

namespace vantor {
namespace {

constexpr float kLineWidth = 5;
constexpr float kLineLift = 25; ///< Seen from straight above, this only keeps it clear of the road and the trees.
constexpr float kFirstRefresh = 2;
constexpr float kRefreshPeriod = 3;

} // namespace

void LineRendererGPS::onCreate() {
    object().setLayer(kMinimapLayer);
    linha = object().add<LineRenderer>();
    linha->castShadows = false;
    linha->setMaterial(makeMaterial(Shader::SelfLit, Color::hex(0x0000ff)));
}

void LineRendererGPS::onStart() {
    objFilhos = object().descendants();
    repeatTimer("AtualizaLinhas", kFirstRefresh, kRefreshPeriod, [this] { AtualizaLinhas(); });
}

void LineRendererGPS::AtualizaLinhas() {
    std::vector<Vec3> points;
    // The first entry is left out, and so are references that have become empty.
    for (const auto& point : objFilhos | std::views::drop(1))
        if (point) points.push_back(point->position() + kUp * kLineLift);
    // The line is rebuilt only when a point has changed. A route without points also stops here,
    // since the stored list starts empty.
    if (points == listaPosicoes) return;
    listaPosicoes = std::move(points);
    linha->setPoints(listaPosicoes, kLineWidth);
}

} // namespace vantor
