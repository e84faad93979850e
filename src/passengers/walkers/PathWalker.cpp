/*
 * Gives walkers their basic moves and shows them on an animator. PathWalker turns and shifts its
 * object, while the walkers built on it choose the target. WalkerFigure keeps one flag for its
 * pending rest timer: halting sets it, and walking or the timer itself clears it. Its find() has
 * to run first, as the other methods work on what it collects.
 */
#include "passengers/walkers/PathWalker.h"

#include "core/QENCONTROL.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Animator.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {

void PathWalker::RotacionaPedAgora(Vec3 aim, float share) {
    const Vec3 direcaoPraRotacionar = aim - object().position();
    // Someone already on the target has no direction to face, and keeps the old one.
    if (length(direcaoPraRotacionar) <= 0.01f) return;
    const Quat facing = lookRotation(direcaoPraRotacionar);
    object().setRotation(share < 1 ? slerp(object().rotation(), facing, share) : facing);
}

void PathWalker::stepTowards(Vec3 aim, float metres) {
    object().setPosition(moveTowards(object().position(), aim, metres));
}

void PathWalker::jump() {
    if (waypointTeleportNovo) object().setPosition(waypointTeleportNovo->position());
    tipoMovimento = kWalking;
}

bool PathWalker::isOutOfRange() const {
    // Without a camera nobody is out of range.
    return QENCONTROL::transformCamera && distanceToViewer(object()) > Traffic::maxDistanciaDoPlayerPraSpawnPED;
}

// Clears what one walk leaves behind, so that a reused object does not set off for its last
// target.
void PathWalker::resetWalk(Movement kind) {
    object().setPose({}, {});
    waypoint = nullptr;
    waypointTeleportNovo = nullptr;
    tipoMovimento = kind;
    podeAndarAgora = true;
}

void WalkerFigure::find(Component& walker) {
    walker_ = &walker;
    anim = walker.object().get<Animator>();
    rendererDaPessoa = walker.object().getAllInChildren<SkinnedRenderer>(Include::Inactive);
}

void WalkerFigure::drawStyle() { idAnimTipoAndaSorteada = Random::range(0, 4); }

void WalkerFigure::showWalking() {
    if (!anim) return;
    AtivaAnimatorAgora();
    anim->setBool("Sentado", false);
    anim->setInt("TipoAnda", idAnimTipoAndaSorteada);
    anim->setFloat("Speed", 1);
}

void WalkerFigure::showStanding(bool seated) {
    if (!anim) return;
    anim->setBool("Sentado", seated);
    anim->setInt("TipoAnda", -1);
    anim->setFloat("Speed", 0);
}

void WalkerFigure::restAfter(float seconds) {
    // May be called on every halted frame. The exchange comes last, so the flag is set just when a
    // timer starts, and neither a repeated call nor a resting animator starts another.
    if (!anim || !anim->enabled() || std::exchange(jaPediuPraDesativarAnimator, true)) return;
    walker_->startTimer(Traffic::strInvokeDesativaAnimator, seconds, [this] { DesativaAnimator(); });
}

void WalkerFigure::AtivaAnimatorAgora() {
    // A timer left over from the last halt could freeze someone half-way into a seat.
    if (std::exchange(jaPediuPraDesativarAnimator, false)) walker_->cancelTimer(Traffic::strInvokeDesativaAnimator);
    if (anim) anim->setEnabled(true);
}

void WalkerFigure::DesativaAnimator() {
    jaPediuPraDesativarAnimator = false;
    if (anim) anim->setEnabled(false);
}

void WalkerFigure::AtivaDesativaRenderer(bool visible) {
    if (anim) anim->setEnabled(visible);
    // The last renderer stays on: it is the one that notices the person coming back into view.
    for (size_t i = 0; i + 1 < rendererDaPessoa.size(); ++i) {
        // Of three renderers the first two are switched; with one or none, nothing is. Adding to
        // i, not subtracting from the size, keeps an empty list from wrapping round.
        if (rendererDaPessoa[i]) rendererDaPessoa[i]->setEnabled(visible);
    }
}

} // namespace vantor
