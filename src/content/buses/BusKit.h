#pragma once

#include <map>

#include "content/buses/model/BusModel.h"
#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace vantor {

/// A bus's model made ready to draw: its meshes and materials, shared by every copy. Any thread may ask for one.
class BusKit {
public:
    using Detail = coachwork::BusModel::Detail;

    static std::shared_ptr<const BusKit> of(const BusDescription& description, Detail detail);
    BusKit(const BusDescription& description, Detail detail);

    /// Without its shapes, which have become meshes.
    const coachwork::BusModel& model() const { return model_; }
    const BusDescription& bus() const { return model_.description; }

    Object& addPart(Object& parent, const coachwork::BusPart& part, int section, const std::string& name) const;
    Object& addWheel(Object& parent, const coachwork::BusWheel& wheel, bool light) const;
    /// Along z round `joint`, front to back.
    std::vector<Ref<Object>> addBellowsFolds(Object& joint) const;

private:
    MeshPtr meshOf(const coachwork::Shape& shape) const { return meshes_.at(&shape); }
    MaterialPtr materialOf(const coachwork::BusPart& part, int section) const;

    coachwork::BusModel model_;
    std::map<const coachwork::Shape*, MeshPtr> meshes_;
    std::map<coachwork::Finish, MaterialPtr> materials_;
    MaterialPtr rearPaint_;
};

/// One of the pictures that every bus shares, such as "trim" or "panelLit".
TexturePtr busTexture(const std::string& name);

inline Object& addChildAt(Object& parent, std::string name, const coachwork::Spot& spot) {
    return parent.addChild(std::move(name), spot.position, spot.euler);
}

} // namespace vantor
