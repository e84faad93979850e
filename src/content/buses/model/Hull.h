#pragma once

#include "content/buses/BusDescription.h"
#include "content/buses/model/Shape.h"

namespace vantor::coachwork {

/// The closed outer skin of one section of a bus, before anything is cut out of it, and its measures by height.
class Hull {
public:
    Hull(const BusDescription& description, int sectionIndex, bool coarse);

    const BusDescription& bus;
    const int section;

    /// Mapped onto the livery.
    const Shape& skin() const { return skin_; }

    bool hasNose() const { return section == 0; }
    bool hasTail() const { return section + 1 == bus.sectionCount(); }
    bool holds(float at) const { return bus.sectionAt(at) == section; }

    float halfWidthAt(float y) const;
    float noseAt(float y) const;
    float tailAt(float y) const;
    /// Where the flat side ends and the corner starts.
    float sideFrontAt(float y) const;
    float sideRearAt(float y) const;
    /// The z of the face.
    float faceAt(float x, float y) const;
    /// The outline seen from above, `inset` within the skin.
    Outline planAt(float y, float inset) const;

private:
    float insetAt(float y) const;
    float frontRadiusAt(float y) const;
    float rearRadiusAt(float y) const;
    float bulgeAt(float x) const;
    std::vector<Vec3> ringAt(float y) const;
    std::vector<float> ringHeights() const;
    void mapOntoLivery(Shape::Face& face) const;

    const bool coarse_;
    Shape skin_;
};

} // namespace vantor::coachwork
