#include "controls/displays/QenStatsMonitor.h"

#include "core/QENCONTROL.h"

namespace vantor {

void QenStatsMonitor::onCreate() {
    if (instac) return object().destroy();
    instac = this;
    object().keepAcrossScenes();
}

void QenStatsMonitor::onFrame() {
    setActive(obj, QENCONTROL::mostrarSystemInfo);
}

} // namespace vantor
