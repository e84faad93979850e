/*
 * Plants random trees from a list on objects found by tag. One component replaces the tagged
 * objects and runs by itself from a queued task when the 3D tree option is on; the other runs when
 * called and leaves the tagged objects standing. Both go through plantOn, which takes position,
 * rotation and parent from the placeholder.
 */
#include "world/props/TreePlacers.h"

#include "core/QENCONTROL.h"
#include "platform/math/Random.h"
#include "platform/scene/Find.h"
#include "platform/scene/TaskQueue.h"

namespace vantor {
namespace {

/// The tree joins the placeholder's parent, so that it leaves with the placeholder's tile.
Ref<Object> plantOn(const Object& placeholder, const std::vector<TemplatePtr>& trees) {
    return instantiate(Random::shared().pick(trees), placeholder.position(), placeholder.rotation(),
                       placeholder.parent());
}

void replaceTagged(std::string_view tag, const std::vector<TemplatePtr>& trees) {
    if (trees.empty()) return;
    for (const Ref<Object>& placeholder : findAllTagged(tag)) {
        const Ref<Object> tree = plantOn(*placeholder, trees);
        // If no tree came, the placeholder stays, so no gap is left.
        if (!tree) continue;
        // plantOn does not pass the scale on, so it is copied here, before the placeholder goes.
        tree->setLocalScale(placeholder->localScale());
        placeholder->destroy();
    }
}

} // namespace

void QenArvoreSubstituidor::onStart() {
    if (!QENCONTROL::usarArvores3D) return object().destroy();
    TaskQueue::post(*this, [this] { TrocaArvoresAgora(); });
}

void QenArvoreSubstituidor::TrocaArvoresAgora() {
    replaceTagged("Arvores1Medias", arvores1Medias);
    replaceTagged("Arvores2Medias", arvores2Medias);
}

void ColocaArvoreEmTalPonto::ColocaAgora() {
    if (arvores.empty()) return;
    for (const Ref<Object>& placeholder : findAllTagged(tagDasPlaceholders)) plantOn(*placeholder, arvores);
}

} // namespace vantor
