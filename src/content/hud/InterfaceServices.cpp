/*
 * Creates the statistics canvas, whose panel starts hidden and is handed to its monitor, and a
 * separate object that holds the menu colours.
 */
#include "content/hud/InterfaceServices.h"

#include "controls/displays/CorDaUI.h"
#include "controls/displays/QenStatsMonitor.h"
#include "platform/ui/Parts.h"
#include "platform/ui/tools/StatsOverlay.h"

namespace vantor {

void addInterfaceServices() {
    // The minimap ends 14 + 180 = 194 units below the top edge, so 206 leaves a gap of 12.
    constexpr Vec2 kUnderMinimap{14, 206};
    Object& root = Ui::addCanvas("StatsMonitor", Ui::kToolOrder);
    Object& panel = StatsOverlay::addTo(root, Anchor::kTopRight, kUnderMinimap);
    panel.setActive(false);
    root.add<QenStatsMonitor>().obj = panel;

    auto& colors = Object::create("CorDaUI").add<CorDaUI>();
    colors.setModerna = true;
    colors.corClassica = Color::hex(0x16324f);
    colors.corModerna = Color::hex(0x10262b);
    colors.corRodoviario = Color::hex(0x111a28);
}

} // namespace vantor
