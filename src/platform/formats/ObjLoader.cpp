/*
 * Loads an OBJ model into a scene object with one child for each pairing of shape and material.
 * The parser reads the text and calls back for material libraries; the same helper later finds the
 * pictures those materials name. Faces are then checked, mirrored in x, cut into triangles and
 * grouped by material number. A library or picture that cannot be used is reported and skipped,
 * while a bad face throws and the half-built root is destroyed.
 */
#include "platform/formats/ObjLoader.h"

#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <map>
#include <sstream>
#include <tiny_obj_loader.h>

namespace vantor {
namespace {

/// The files that an OBJ file names, which are relative to its own folder.
class Neighbours : public tinyobj::MaterialReader {
public:
    // Backslashes become slashes first, so that the parent folder is found in names written either
    // way.
    Neighbours(std::string base, const std::string& objName, const ObjFileLeftOut& leftOut)
        : base_(std::move(base)), folder_(Files::parentFolder(replaceAll(objName, "\\", "/")) + "/"),
          leftOut_(leftOut) {}

    bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                    std::map<std::string, int>* byName, std::string* warnings, std::string* errors) override {
        constexpr std::string_view kLead = "Material library left out: ";
        const Files::Lookup file = Files::lookUp(base_, folder_ + name);
        if (!file) {
            leftOut_(kLead, file.path, file.problem);
            // False does not end the parsing: the model goes on without this library.
            return false;
        }
        const auto text = Files::read(file.path);
        if (!text) {
            leftOut_(kLead, file.path, fmt::format("unreadable, or larger than {} MB", Files::kMaxFileBytes >> 20));
            return false;
        }
        std::istringstream stream(*text);
        tinyobj::LoadMtl(byName, materials, &stream, warnings, errors);
        return true;
    }

    TexturePtr picture(const std::string& name) {
        if (name.empty()) return nullptr;
        // The entry is made before loading, so a picture that fails stays in the map as null and
        // is reported once, however many materials name it.
        const auto [entry, isNew] = pictures_.try_emplace(name);
        if (!isNew) return entry->second;
        constexpr std::string_view kLead = "Picture left out: ";
        const Files::Lookup file = Files::lookUp(base_, folder_ + name);
        // Starts as the reason of the lookup; if the file was found, loading may replace it with
        // its own.
        std::string problem = file.problem;
        if (auto picture = file ? Picture::load(file.path, &problem) : std::nullopt)
            entry->second = Texture::fromPicture(std::move(*picture));
        else
            leftOut_(kLead, file.path, problem);
        return entry->second;
    }

private:
    std::string base_;
    std::string folder_;
    // A reference to the caller's function, which must outlive this object.
    const ObjFileLeftOut& leftOut_;
    std::map<std::string, TexturePtr> pictures_;
};

// Reads item `index` from a flat array of numbers. Eight numbers hold two whole Vec3 items, so
// index 2 is refused.
template <class Vector> Vector itemOf(const std::vector<tinyobj::real_t>& values, int index) {
    constexpr std::size_t kWidth = Vector::length();
    if (index < 0 || std::size_t(index) >= values.size() / kWidth)
        throw std::runtime_error("a face names a missing vertex");
    Vector item;
    for (std::size_t i = 0; i < kWidth; ++i) item[int(i)] = values[index * kWidth + i];
    // The squared length also overflows for huge finite coordinates, so these are refused along
    // with infinities and NaN.
    if (!std::isfinite(dot(item, item))) throw std::runtime_error("a coordinate is out of range");
    return item;
}

// Needs at least three corners, since the flat normal is taken from the first three. Corners are
// not shared between faces, so a face without normals of its own stays flat.
void addFace(const tinyobj::attrib_t& data, const tinyobj::index_t* corners, unsigned count, Mesh& mesh) {
    const Vec3 mirror{-1, 1, 1};
    const auto first = std::uint32_t(mesh.vertices.size());
    const auto position = [&](unsigned i) { return itemOf<Vec3>(data.vertices, corners[i].vertex_index) * mirror; };
    // Mirroring x reverses the winding, hence corner 2 before corner 1. The corners (0,0,0),
    // (1,0,0), (0,1,0) still give a normal of +z.
    const Vec3 flat = normalized(cross(position(2) - position(0), position(1) - position(0)));
    for (unsigned i = 0; i < count; ++i) {
        Vertex& vertex = mesh.vertices.emplace_back(Vertex{position(i), flat});
        // A negative index means that the file gave none; the flat normal then stands.
        if (corners[i].normal_index >= 0)
            vertex.normal = normalized(itemOf<Vec3>(data.normals, corners[i].normal_index) * mirror);
        if (corners[i].texcoord_index >= 0) vertex.uv = itemOf<Vec2>(data.texcoords, corners[i].texcoord_index);
        // A fan around the first corner, in the reversed order: a quad gives 0, 2, 1 and 0, 3, 2.
        if (i >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i - 1});
    }
}

/// By material number.
std::map<int, Mesh> meshesOf(const tinyobj::attrib_t& data, const tinyobj::mesh_t& faces) {
    std::map<int, Mesh> meshes;
    std::size_t corner = 0;
    for (std::size_t face = 0; face < faces.num_face_vertices.size(); ++face) {
        const unsigned count = faces.num_face_vertices[face];
        if (corner + count > faces.indices.size()) break;
        // Points and lines are passed over, but their corners must still be counted below to keep
        // later faces aligned. A mesh comes into being with its first real face, so none is empty.
        if (count >= 3) addFace(data, &faces.indices[corner], count, meshes[faces.material_ids[face]]);
        corner += count;
    }
    return meshes;
}

MaterialPtr materialOf(const tinyobj::material_t& source, Neighbours& neighbours) {
    const float alpha = clamp01(source.dissolve);
    const Color color{clamp01(source.diffuse[0]), clamp01(source.diffuse[1]), clamp01(source.diffuse[2]), alpha};
    // A dissolve below 1 selects blending; an empty texture name gives no picture.
    auto material =
        makeMaterial(alpha < 1 ? Shader::Blended : Shader::Lit, color, neighbours.picture(source.diffuse_texname));
    material->name = source.name;
    return material;
}

} // namespace

Object& loadObj(const std::string& base, const std::string& name, const ObjFileLeftOut& leftOut) {
    const auto path = Files::resolve(base, name);
    // A name that does not resolve within `base` and a file that cannot be read end in the same
    // error.
    const auto text = path ? Files::read(*path) : std::nullopt;
    if (!text) throw std::runtime_error("the file cannot be read");

    Neighbours neighbours(base, name, leftOut);
    std::istringstream stream(*text);
    tinyobj::attrib_t data;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> sources;
    std::string warnings;
    std::string errors;
    // The library's own triangulation trusts the indices.
    if (!tinyobj::LoadObj(&data, &shapes, &sources, &warnings, &errors, &stream, &neighbours, false))
        throw std::runtime_error(std::string(trim(errors)));

    std::vector<MaterialPtr> materials;
    // Kept in the parser's order, because faces refer to materials by position in this list.
    for (const auto& source : sources) materials.push_back(materialOf(source, neighbours));
    // For faces whose material number is negative or beyond the list.
    const MaterialPtr plain = makeMaterial(Shader::Lit);

    Object& root = Object::create(Files::stem(*path));
    // Bad indices come to light only while the meshes are built, after the root exists. The guard
    // is dismissed once the last child is in place.
    ScopeGuard discardIfFailed([&] { root.destroyNow(); });
    for (const auto& shape : shapes)
        for (auto& [number, mesh] : meshesOf(data, shape.mesh))
            addModel(root, shape.name, std::make_shared<Mesh>(std::move(mesh)),
                     number >= 0 && number < std::ssize(materials) ? materials[number] : plain);
    discardIfFailed.dismiss();
    return root;
}

} // namespace vantor
