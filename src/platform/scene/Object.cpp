/*
 * Implements the scene tree: its links, its inherited flags and the attaching of components. An
 * object hangs either under a parent or in a scene's root list, and joinParent and leaveParent
 * keep both sides of that link in step. Changes to switches or parents first recompute the flags
 * down the tree, then have LifeCycle bring the components in line. Objects are made with plain
 * new, and LifeCycle frees them after their destruction.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Internal.h"

namespace vantor {
namespace {

// Carries the timer of destroyAfter. Tearing the object down earlier cancels the timer, as for any
// component.
class DelayedDestruction : public Component {};

void gather(Object& object, Include include, bool withDestroyed, std::vector<Ref<Object>>& found) {
    found.emplace_back(object);
    for (Object* child : object.childList())
        if ((include == Include::Inactive || child->activeSelf()) && (withDestroyed || !child->destroyed()))
            gather(*child, include, withDestroyed, found);
}

} // namespace

// The parent must be set before the flags are inherited: a child made under an inactive parent
// starts out inactive.
Object::Object(std::string name, Object* parent) : layer_(parent ? parent->layer_ : 0), name_(std::move(name)) {
    joinParent(parent, &Scenes::homeOfNewRoots());
    inheritFlags();
    Index::add(*this);
}

Object::~Object() = default;

Object& Object::create(std::string name) { return *new Object(std::move(name), nullptr); }

Object& Object::addChild(std::string name, Vec3 localPosition, Vec3 localEuler) {
    if (!Ref<Object>(this)) throwEmptyRef();
    Object& child = *new Object(std::move(name), this);
    child.setLocalPosition(localPosition);
    if (localEuler != Vec3(0)) child.setLocalEuler(localEuler);
    return child;
}

void Object::destroy() {
    if (std::exchange(doomed_, true)) return;
    // Marks the whole tree as destroyed at once, while its components keep running until the queue
    // is worked off.
    inheritFlags();
    LifeCycle::destroyLater(Ref<Object>(this));
}

void Object::destroyAfter(float seconds) {
    add<DelayedDestruction>().startTimer("destroy", seconds, [this] { destroy(); });
}

void Object::destroyNow() {
    if (tornDown_) return;
    doomed_ = true;
    inheritFlags();
    LifeCycle::destroyNow({Ref<Object>(this)});
}

void Object::keepAcrossScenes() {
    // Acts on the top of the tree, so calling it on a child keeps all its relatives as well.
    Object& top = root();
    if (top.tornDown_) return;
    top.leaveParent();
    top.joinParent(nullptr, &Scenes::keptScene());
}

bool Object::keptAcrossScenes() const { return parent_ ? parent_->keptAcrossScenes() : scene_ == &Scenes::keptScene(); }

const std::string& Object::sceneName() const {
    return parent_ ? parent_->sceneName() : (scene_ ? *scene_ : Scenes::mainScene()).name;
}

void Object::setName(std::string name) {
    if (tornDown_) return;
    // The index finds the entry by the current name, so it must come out before the name changes
    // and go back in afterwards.
    Index::remove(*this);
    name_ = std::move(name);
    Index::add(*this);
}

void Object::setTag(std::string_view tag) {
    if (tornDown_) return;
    Index::remove(*this);
    tag_ = tag;
    Index::add(*this);
}

void Object::setLayer(int layer) {
    // The range matches the 32 bits of a LayerMask. A value outside it leaves the layer as it was.
    if (layer < 0 || layer > 31 || std::exchange(layer_, layer) == layer) return;
    for (const auto& component : components_) component->onLayerChanged();
}

void Object::setLayerOfTree(int layer) {
    setLayer(layer);
    for (Object* child : children_) child->setLayerOfTree(layer);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Object::setActive(bool active) {
    if (tornDown_ || std::exchange(activeSelf_, active) == active) return;
    const bool was = active_;
    inheritFlags();
    // Under an inactive ancestor only the own switch changes; the components settle once that
    // ancestor is switched on.
    if (active_ != was) LifeCycle::settleTree(*this);
}

void Object::inheritFlags() {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    const bool destroyed = doomed_ || (parent_ && parent_->destroyed_);
    // Stopping here is enough, because the children's flags depend on nothing else above them.
    if (active == active_ && destroyed == destroyed_) return;
    active_ = active;
    destroyed_ = destroyed;
    for (Object* child : children_) child->inheritFlags();
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

bool Object::setParent(Ref<Object> parent) { return reparent(parent.get(), true); }

bool Object::setParentKeepingLocalPose(Ref<Object> parent) { return reparent(parent.get(), false); }

bool Object::reparent(Object* parent, bool keepWorldPose) {
    if (tornDown_ || (parent && parent->isUnder(*this))) return false;
    if (parent == parent_) {
        // The count is one past the end once the object is taken out, and setSiblingIndex clamps
        // it to the last place.
        if (parent) setSiblingIndex(parent->childCount());
        return true;
    }

    // Pose and home scene must be read before leaveParent, which cuts the links they depend on. A
    // child detached from a kept tree thus stays kept.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    Scene& home = keptAcrossScenes() ? Scenes::keptScene() : Scenes::homeOfNewRoots();
    leaveParent();
    joinParent(parent, &home);
    poseChanged();
    if (keepWorldPose) {
        setPose(worldPosition, worldRotation);
        // With a local scale of 1, worldScale shows what the new ancestors contribute. A world
        // scale of 6 under a parent scaled by 2 gives a local scale of 3.
        setLocalScale(Vec3(1));
        setLocalScale(scale / worldScale());
    }

    const bool was = active_;
    inheritFlags();
    for (const auto& object : descendants(Include::Inactive))
        for (const auto& component : object->components_) component->onParentChanged();
    if (active_ != was) LifeCycle::settleTree(*this);
    return true;
}

void Object::joinParent(Object* parent, Scene* scene) {
    parent_ = parent;
    scene_ = parent ? nullptr : scene;
    (parent ? parent->children_ : scene->roots).push_back(this);
}

// Leaves the object with neither parent nor scene, so joinParent or burial must follow before its
// siblings are asked for.
void Object::leaveParent() {
    std::erase(parent_ ? parent_->children_ : scene_->roots, this);
    parent_ = nullptr;
    scene_ = nullptr;
}

bool Object::isUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

Ref<Object> Object::child(int index) const { return index >= 0 && index < childCount() ? children_[index] : nullptr; }

std::vector<Ref<Object>> Object::children() const { return {children_.begin(), children_.end()}; }

int Object::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots;
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots;
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

Ref<Object> Object::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (Object* child : children_) {
        if (child->doomed_ || child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // If this child lacks the rest of the path, the search goes on with the next child of the
        // same name.
        if (auto found = child->findChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::findDescendant(std::string_view name) {
    if (name_ == name) return this;
    for (Object* child : children_)
        if (auto found = child->doomed_ ? nullptr : child->findDescendant(name)) return found;
    return {};
}

std::vector<Ref<Object>> Object::descendants(Include include) {
    std::vector<Ref<Object>> found;
    // A destroyed object lists its destroyed children too; otherwise its tree would seem empty, as
    // they inherit the flag.
    gather(*this, include, destroyed_, found);
    return found;
}

Component& Object::attach(std::unique_ptr<Component> component, bool holdCreate) {
    if (!Ref<Object>(this)) throwEmptyRef();
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // Keeps settle away until release, even if the set-up code switches the object. With
    // holdCreate the caller must call release itself.
    added.beingBuilt_ = true;
    watched_ |= added.watchesTransform_;
    Index::add(added);
    if (!holdCreate) release(added);
    return added;
}

// Lives here because the templates in Object.h cannot see LifeCycle, which Internal.h defines.
void Object::release(Component& component) { LifeCycle::added(component); }

} // namespace vantor
