/*
 * Turns finished meshes into loose faces that can be moved, tinted and relit, and packs them into
 * an indexed mesh again. The transformations go through changed, which edits a copy corner by
 * corner, so calls can be chained and the source stays as it was; operator+= adds in place
 * instead. Normals rather than corner order say which way a face looks, so mirroring and flipping
 * leave the order alone and toMesh settles it. Painting replaces colours, so shading has to come
 * after it.
 */
#include "content/buses/model/Shape.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace vantor::coachwork {

namespace {

// Vertices count as one when their bytes match, so 0 and -0 stay apart, which costs a duplicate
// vertex and nothing more.
struct SameBytes {
    static std::string_view bytes(const Vertex& vertex) {
        return {reinterpret_cast<const char*>(&vertex), sizeof vertex};
    }
    size_t operator()(const Vertex& vertex) const { return std::hash<std::string_view>()(bytes(vertex)); }
    bool operator()(const Vertex& a, const Vertex& b) const { return bytes(a) == bytes(b); }
};

} // namespace

Vec3 Spot::at(Vec3 local) const { return position + fromEuler(euler) * local; }

// For instance, 0xd8452a becomes 216, 69 and 42, each divided by 255.
Vec4 colourOf(uint32_t rgb, float alpha) { return {Vec3(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255) / 255.0f, alpha}; }

Vec2 uvIn(const AtlasRegion& region, Vec2 fraction) {
    // Regions are measured from the top and fractions from the bottom: with y 100 and height 50, a
    // fraction of 1 is row 100 and 0 is row 150.
    const Vec2 pixel{region.x + fraction.x * region.width, region.y + (1 - fraction.y) * region.height};
    return {pixel.x / kBusAtlasSize, 1 - pixel.y / kBusAtlasSize};
}

Vec3 Shape::centreOf(const Face& face) {
    Vec3 sum{0};
    for (const Corner& corner : face) sum += corner.position;
    return sum / float(face.size());
}

Vec3 Shape::normalOf(const Face& face) {
    Vec3 sum{0};
    for (const Corner& corner : face) sum += corner.normal;
    return normalized(sum);
}

Shape Shape::of(const Mesh& mesh) {
    Shape shape;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        if (i % 3 == 0) shape.faces.emplace_back().reserve(3);
        const Vertex& vertex = mesh.vertices[mesh.indices[i]];
        shape.faces.back().push_back({vertex.position, vertex.normal, vertex.uv});
    }
    return shape;
}

MeshPtr Shape::toMesh() const {
    constexpr float kLeastArea = 1e-8f;
    auto mesh = std::make_shared<Mesh>();
    std::unordered_map<Vertex, std::uint32_t, SameBytes, SameBytes> known;
    const auto add = [&](const Corner& corner) {
        const Vec4 c = corner.colour;
        // A zero litAs means unset. The result is normalised below because corners made by a cut
        // carry blended normals of other lengths.
        const Vec3 lit = corner.litAs == Vec3(0) ? corner.normal : corner.litAs;
        const Vertex vertex{corner.position, normalized(lit), corner.uv, Color32::from({c.r, c.g, c.b, c.a})};
        const auto [entry, isNew] = known.try_emplace(vertex, std::uint32_t(mesh->vertices.size()));
        if (isNew) mesh->vertices.push_back(vertex);
        mesh->indices.push_back(entry->second);
    };
    for (const Face& face : faces) {
        const Vec3 front = normalOf(face);
        // A fan from the first corner, which covers the face correctly only because faces are
        // convex.
        for (size_t i = 2; i < face.size(); ++i) {
            const float winding =
                dot(cross(face[i - 1].position - face[0].position, face[i].position - face[0].position), front);
            // For a flat face winding is twice the triangle's area, so legs of 0.00005 give 2.5e-9
            // and the sliver is dropped.
            if (std::abs(winding) < kLeastArea) continue;
            add(face[0]);
            add(face[winding > 0 ? i - 1 : i]);
            add(face[winding > 0 ? i : i - 1]);
        }
    }
    return mesh;
}

Shape& Shape::operator+=(Shape other) {
    std::ranges::move(other.faces, std::back_inserter(faces));
    return *this;
}

Shape Shape::moved(Vec3 offset) const {
    return changed([&](Corner& corner) { corner.position += offset; });
}

Shape Shape::placed(const Spot& spot) const {
    const glm::mat3 turn = glm::mat3_cast(fromEuler(spot.euler));
    return changed([&](Corner& corner) {
        corner.position = turn * corner.position + spot.position;
        corner.normal = turn * corner.normal;
        // An unset litAs is zero and stays zero through the turn, so it still counts as unset.
        corner.litAs = turn * corner.litAs;
    });
}

Shape Shape::mirrored() const {
    return changed([](Corner& corner) {
        corner.position.x *= -1;
        corner.normal.x *= -1;
        corner.litAs.x *= -1;
    });
}

Shape Shape::flipped() const {
    return changed([](Corner& corner) {
        corner.normal *= -1;
        corner.litAs *= -1;
    });
}

Shape Shape::lifted(float distance) const {
    return changed([&](Corner& corner) { corner.position += corner.normal * distance; });
}

Shape Shape::painted(uint32_t rgb, const AtlasRegion& region, float alpha) const {
    const Vec4 colour = colourOf(rgb, alpha);
    return changed([&](Corner& corner) {
        corner.colour = colour;
        // Expects coordinates from 0 to 1; painting twice would squeeze them into a region of a
        // region.
        corner.uv = uvIn(region, corner.uv);
    });
}

Shape Shape::litFromWindows() const {
    constexpr float kShade = 0.86f;
    return changed([&](Corner& corner) {
        if (corner.normal.y >= 0) return;
        corner.litAs = {corner.normal.x, -corner.normal.y, corner.normal.z};
        corner.colour *= Vec4(Vec3(kShade), 1);
    });
}

Shape Shape::shadedBelow(float low, float high, float dark) const {
    return changed([&](Corner& corner) {
        corner.colour *= Vec4(Vec3(lerp(dark, 1.0f, inverseLerp(low, high, corner.position.y))), 1);
    });
}

} // namespace vantor::coachwork
