/*
 * Gives an object a person's body and keeps it moving. addFigure pairs a PersonAnimator with a
 * SkinnedRenderer; animate advances the clocks and blend shares, and pose turns them into a
 * skeleton pose. The renderer asks for that pose just before it draws, so a figure out of sight is
 * not posed.
 */
#include "content/people/PersonFigure.h"

#include "content/people/PersonMesh.h"
#include "content/people/Poses.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace vantor {
namespace {

constexpr float kStridesASecond = 0.9f;
constexpr float kBlendSeconds = 0.22f;
constexpr float kVisibleDistance = 75;
// Lies below the posture numbers, so that a posture of 0 still counts as set.
constexpr float kUnset = -1;

} // namespace

void PersonAnimator::animate(float dt) {
    // A new figure starts in its pose, at a moment of its own.
    const bool first = !std::exchange(begun_, true);
    if (first) {
        // Seeded by the object's id, so neighbours do not sway and step in unison.
        Rng rng(id());
        time_ = rng.range(0.0f, 500.0f);
        stride_ = rng.value();
        posture_ = rng.range(0, 20);
    }
    bool seated = getBool("Sentado");
    // The parameter's name tells sitting from standing and talking from silence, and its value is
    // the posture. If several are set, the last in this list wins; if none is, the posture stays
    // and "Sentado" decides.
    for (const std::string_view kind : {"emPeConversando", "emPeSozinho", "sentadoConversando", "sentadoSozinho"}) {
        if (getFloat(kind, kUnset) == kUnset) continue;
        posture_ = getInt(kind);
        seated = kind.starts_with("sentado");
        talking_ = kind.ends_with("Conversando");
    }
    const bool moving = std::max(getFloat("Speed"), getFloat("speed")) > 0.05f;
    gait_ = std::max(getInt("TipoAnda"), 0);

    // A full change takes 0.22 seconds, so a dt of 0.055 moves a share by a quarter. The first
    // step is 1 and jumps straight to the target.
    const float step = first ? 1 : dt / kBlendSeconds;
    walkShare_ = moveTowards(walkShare_, moving && !seated, step);
    sitShare_ = moveTowards(sitShare_, seated, step);
    time_ += dt;
    stride_ = repeat(stride_ + dt * kStridesASecond, 1);
}

skeleton::Pose PersonAnimator::pose() const {
    using namespace skeleton;
    // A cyclist skips the blending below, whatever the walking and sitting shares are.
    if (job == Job::Cycling) return pedalling(stride_, scale);
    Pose pose = blend(standing(time_, posture_), walking(stride_, gait_), walkShare_);
    if (sitShare_ > 0) pose = blend(pose, sitting(time_, posture_, scale), sitShare_);
    // Gestures go on after the blends, so that sitting down does not dilute them.
    if (talking_) talk(pose, time_, posture_);
    if (job == Job::Driving) reachForward(pose);
    return pose;
}

PersonFigure addFigure(Object& object, const std::string& name) {
    const PersonLook look = PersonLook::named(name);
    auto& animator = object.add<PersonAnimator>();
    animator.scale = look.height / skeleton::kHeight;

    auto& renderer = object.add<SkinnedRenderer>();
    // Figures of one name share a mesh, and all figures share one material with the atlas.
    renderer.setMesh(Resources::cached<Mesh>("people/" + name, [&] { return buildPersonMesh(look); }));
    renderer.setMaterial(Resources::cached<Material>(
        "people", [] { return makeMaterial(Shader::Lit, {}, Resources::load<Texture>("people/atlas")); }));
    renderer.maxDistance = kVisibleDistance;
    // The renderer owns this callback and may be captured by reference. The animator can go first,
    // so it is held as a Ref and tested.
    renderer.beforeDraw = [&renderer, animator = Ref<PersonAnimator>(animator)](Camera&) {
        if (animator) skeleton::poseBones(animator->pose(), animator->scale, renderer.bones);
    };
    return {animator, renderer, look.woman};
}

} // namespace vantor
