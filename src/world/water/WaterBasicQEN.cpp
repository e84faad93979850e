/*
 * Scrolls the waves by the clock and removes water objects or components that do not fit the
 * setting. The setting is read once, at creation, so a later change does not reach objects already
 * made.
 */
#include "world/water/WaterBasicQEN.h"

#include "core/QenPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

enum WaterLevel { kStill, kMoving, kMirroring };

int waterLevel() { return QenPrefs::GetInt("agua", kMoving); }

} // namespace

void WaterBasicQEN::onCreate() {
    if (const Ref<Renderer> renderer = object().get<Renderer>()) mat = renderer->sharedMaterial();
}

void WaterBasicQEN::onFrame() {
    constexpr double kSlowdown = 20;
    if (!mat) return;
    const glm::dvec4 travelled =
        glm::dvec4(mat->water.waveSpeed) * (mat->water.waveScale * Time::preciseNow() / kSlowdown);
    // Only the fraction is kept: a travel of 12.25 becomes 0.25. It is worked out in doubles from
    // the absolute time, so several components on one material set the offset instead of adding to
    // each other's.
    mat->water.waveOffset = glm::fract(travelled);
}

void QenDesativaAguaPC::onCreate() {
    if (waterLevel() != kMirroring) object().destroy();
}

void QenDesativaAguaSimples2::onCreate() {
    const int level = waterLevel();
    if (const auto waves = object().get<WaterBasicQEN>(); waves && level == kStill) waves->destroy();
    if (level >= kStill && level <= kMirroring) destroy();
}

void QenDesativaAguaSimples::onCreate() {
    if (waterLevel() == kMirroring)
        object().destroy();
    else
        QenDesativaAguaSimples2::onCreate();
}

} // namespace vantor
