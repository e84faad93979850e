/*
 * Copies two typed numbers to every aerodynamic surface the search finds, after both have been
 * parsed, so a bad entry leaves all surfaces as they were.
 */
#include "controls/bridges/QenCanvasAeroSurface.h"

#include "controls/bridges/QenAeroSurface.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/scene/Find.h"
#include "platform/ui/TextField.h"

namespace vantor {
namespace {

/// A Brazilian keypad types a decimal comma.
std::optional<float> numberIn(const Ref<TextField>& field) {
    // A missing field counts as unreadable text. An entry of 0,35 becomes 0.35 before it is
    // parsed.
    return field ? parseFloat(replaceAll(field->text(), ",", ".")) : std::nullopt;
}

} // namespace

void QenCanvasAeroSurface::aplicarInputCoeficientes() {
    const auto drag = numberIn(inputDragCoefficient);
    const auto downforce = numberIn(inputDownForceCoefficient);
    if (!drag || !downforce) return Log::warning("Os dois coeficientes precisam ser números");
    for (const auto& surface : findComponents<QenAeroSurface>()) {
        surface->dragCoefficient = *drag;
        surface->downforceCoefficient = *downforce;
    }
}

} // namespace vantor
