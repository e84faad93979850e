/*
 * Copies QENCONTROL::mostrarSystemInfo to the panel's active state each frame, so setting the flag
 * is enough.
 */
#include "controls/displays/QenStatsMonitor.h"

#include "core/KeptInstance.h"
#include "core/QENCONTROL.h"

namespace vantor {

void QenStatsMonitor::onCreate() { becomeKeptInstance(instac, *this); }

void QenStatsMonitor::onFrame() { setActive(obj, QENCONTROL::mostrarSystemInfo); }

} // namespace vantor
