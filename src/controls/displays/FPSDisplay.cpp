/*
 * Rewrites a label each frame with performance, memory and trip figures, and adds the tile status
 * on a continuous map. onFrame checks the switches and references first, then joins the text of
 * the describe functions. Nothing is written until the bus has been wired in.
 */
#include "controls/displays/FPSDisplay.h"

#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "platform/engine/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Label.h"
#include "world/tiles/FloatingOrigin.h"
#include "world/tiles/GerenciaTiles.h"

#include <fmt/format.h>

namespace vantor {
namespace {

std::string describeMemory() {
    const Graphics::Stats graphics = Graphics::stats();
    // The two sizes are added before truncation: 100.6 and 50.6 MB show as 151, not 150.
    return fmt::format("{:.1f} - RAM: {}MB - VRAM: {}MB\n", Host::heapMb(), Host::systemMemoryMb(),
                       truncateToInt(graphics.textureMb + graphics.meshMb));
}

std::string describeTiles() {
    std::string text;
    if (const int loading = GerenciaTiles::contadorCenasCarregando; loading > 0)
        text = fmt::format("\nCarregando/descarregando cenário... ({})", loading);
    // The line break is added even when nothing is loading, so the tile names start on their own
    // line.
    text += '\n';
    for (const std::string& tile : GerenciaTiles::listaDeCenas) text += tile + ", ";
    const auto camera = Camera::main();
    return text + fmt::format(" - {} Dist render: {}", GerenciaTiles::textoStatusTiles, camera ? camera->farClip : 0);
}

} // namespace

void FPSDisplay::onCreate() {
    texto = object().get<Label>();
    // Looked up only once; if it isn't found, the distance from the origin reads 0.
    if (const auto camera = Camera::main()) scriptFloatingOrigin = camera->object().get<FloatingOrigin>();
}

void FPSDisplay::onFrame() {
    if (!QENCONTROL::mostrarInfo || QenMobileControls::taPausado) return;
    // The average starts at 0 and moves a tenth of the way each frame: after a first frame of 20
    // ms it reads 2 ms, about 500 fps, and then settles. It stands still while the display is
    // hidden or paused.
    rate_.sample();
    if (!texto || !jaAchouCtrlBus || !ctrlBus) return;
    texto->text = fmt::format("{}ms {}fps - GC: ", rate_.milliseconds(), rate_.perSecond());
    texto->text += describeMemory() + describeTrip();
    if (QENCONTROL::EhMapaContinuo()) texto->text += describeTiles();
}

std::string FPSDisplay::describeTrip() const {
    // Dereferenced without a test, so onFrame must check ctrlBus before calling this.
    const QENControlesBus& bus = *ctrlBus;
    const float distanciaDaOrigem = scriptFloatingOrigin ? scriptFloatingOrigin->distanciaDaOrigem : 0;
    return fmt::format("{} km/h - DO: {} - DP: {}m - DPT: {}m \nCatracados agora: {} - Neste carro: {} - Total: {}",
                       truncateToInt(bus.speedkmh), distanciaDaOrigem, truncateToInt(bus.distPercorrida),
                       truncateToInt(bus.distPercorridaTotal), bus.qtdeCatracadosSessao, bus.qtdeCatracadosEsteBusTotal,
                       bus.qtdeCatracadosGeral);
}

} // namespace vantor
