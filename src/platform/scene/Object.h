#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct Scene;

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask layerBit(int layer) { return 1u << layer; }
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr int kWaterLayer = 4;

/// Whether a search also covers inactive objects.
enum class Include { ActiveOnly, Inactive };

/// A node of the scene tree: a name, a tag, a layer, a transform, children and components.
class Object final : public Tracked {
public:
    /// A new root at the origin: in the scene that is being built, otherwise in the main scene.
    static Object& create(std::string name);
    /// A new last child, on this object's layer.
    Object& addChild(std::string name, Vec3 localPosition = {}, Vec3 localEuler = {});

    /// Takes effect at the frame's end, for the children too. Lookups skip it from now on.
    void destroy();
    void destroyAfter(float seconds);
    void destroyNow();
    bool destroyed() const { return destroyed_; }
    /// Lets a root outlive its scene.
    void keepAcrossScenes();
    bool keptAcrossScenes() const;
    const std::string& sceneName() const;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; } ///< Empty when untagged.
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string_view tag);
    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerOfTree(int layer);
    std::string path() const; ///< "root/.../name", for messages.

    bool activeSelf() const { return activeSelf_; }
    bool active() const { return active_; } ///< This and all its ancestors are switched on.
    void setActive(bool active);

    // Tree

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// Keeps the world pose and appends as the last child; an empty link makes a root. Refuses a cycle.
    bool setParent(Ref<Object> parent);
    bool setParentKeepingLocalPose(Ref<Object> parent);
    bool isUnder(const Object& ancestor) const; ///< True for the object itself too.
    int childCount() const { return int(children_.size()); }
    Ref<Object> child(int index) const; ///< Empty when out of range.
    /// The live list: use `children()` if the loop may change the tree.
    const std::vector<Object*>& childList() const { return children_; }
    std::vector<Ref<Object>> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// A child or, with slashes, a path of children; inactive ones count.
    Ref<Object> findChild(std::string_view path) const;
    /// The first of that name, depth first, inactive ones included.
    Ref<Object> findDescendant(std::string_view name);
    /// Depth first, this object first.
    std::vector<Ref<Object>> descendants(Include include = Include::ActiveOnly);

    // Transform. A value that is not finite is ignored.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const {
        if (stale_) refreshWorld();
        return worldRotation_;
    }
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void setPose(Vec3 position, Quat rotation);
    const Mat4& worldMatrix() const {
        if (stale_) refreshWorld();
        return world_;
    }
    /// Rises with every change of this object's own local pose, but not with an ancestor's.
    std::uint32_t localVersion() const { return localVersion_; }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void translate(Vec3 alongOwnAxes) { setPosition(position() + rotation() * alongOwnAxes); }
    void rotate(Vec3 aboutOwnAxes) { setLocalRotation(localRotation_ * fromEuler(aboutOwnAxes)); }
    void rotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void lookAt(Vec3 worldPoint, Vec3 worldUp = kUp);
    Vec3 toWorldPoint(Vec3 local) const { return transformPoint(worldMatrix(), local); }
    Vec3 toLocalPoint(Vec3 world) const;
    Vec3 toWorldDirection(Vec3 local) const { return rotation() * local; }
    Vec3 toLocalDirection(Vec3 world) const { return conjugate(rotation()) * world; }

    // Components

    /// While a scene or template is being built its create step comes later; on a live object, at once.
    template <class T> T& add() { return static_cast<T&>(attach(std::make_unique<T>())); }
    /// Lets `setUp(T&)` fill the fields before the create step.
    template <class T, class SetUp> T& add(SetUp setUp) {
        auto& component = static_cast<T&>(attach(std::make_unique<T>(), true));
        setUp(component);
        release(component);
        return component;
    }
    template <class T> Ref<T> get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed()) return found;
        return {};
    }
    template <class T> std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed())
                all.emplace_back(found);
        return all;
    }
    /// On this object or its nearest ancestor that has one.
    template <class T> Ref<T> getInParents() const {
        for (const Object* at = this; at; at = at->parent_)
            if (auto found = at->get<T>()) return found;
        return {};
    }
    /// On this object or below it, depth first.
    template <class T> Ref<T> getInChildren(Include include = Include::ActiveOnly) {
        for (const auto& at : descendants(include))
            if (auto found = at->template get<T>()) return found;
        return {};
    }
    template <class T> std::vector<Ref<T>> getAllInChildren(Include include = Include::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const auto& at : descendants(include))
            for (const auto& found : at->template getAll<T>()) all.push_back(found);
        return all;
    }

private:
    friend class Component;
    friend struct LifeCycle;

    Object(std::string name, Object* parent);
    ~Object();
    Component& attach(std::unique_ptr<Component> component, bool holdCreate = false);
    static void release(Component& component);
    bool reparent(Object* parent, bool keepWorldPose);
    void joinParent(Object* parent, Scene* scene);
    void leaveParent();
    void inheritFlags();
    void poseChanged();
    void markStale();
    void refreshWorld() const;

    mutable Mat4 world_{1};
    mutable Quat worldRotation_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    std::uint32_t localVersion_ = 0;
    mutable bool stale_ = true;
    bool watched_ = false;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;    ///< Asked to be destroyed itself.
    bool destroyed_ = false; ///< It or an ancestor is doomed.
    bool tornDown_ = false;
    int layer_ = 0;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr; ///< Of a root only.
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

/// Switches an optional link.
inline void setActive(const Ref<Object>& object, bool active) {
    if (object) object->setActive(active);
}

/// Runs `build` with every create step held back, then runs the creates and enables of all that it made.
void buildWhole(const std::function<void()>& build);

} // namespace vantor
