/*
 * Shows the route named by the "entrypoint" preference and hides the others; a name that matches
 * none hides them all.
 */
#include "controls/gps/rootGPS.h"

#include "core/QenPrefs.h"

namespace vantor {

void rootGPS::AtivaSoLinhaAtual() {
    linhaAtual = QenPrefs::GetString("entrypoint", "DEFAULT");
    for (const auto& route : tdsAsLinhas)
        if (route) route->setActive(route->name() == linhaAtual);
}

} // namespace vantor
