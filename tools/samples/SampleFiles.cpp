/*
 * Writes the sample files and encodes meshes as 3DS. encode3ds nests chunks from the inside out,
 * because a chunk's length is known only once its body is complete. Each distinct texture becomes
 * one material, which the objects made by meshChunk refer to by file name.
 */
#include "SampleFiles.h"

#include "platform/files/Files.h"

#include <array>
#include <fstream>
#include <map>
#include <set>

namespace vantor::samples {
namespace {

constexpr std::size_t kMostItems = 0xffff;

// Copies the value as it lies in memory. 3DS stores the low byte first, so this relies on a
// little-endian machine.
template <class Number> std::string bytesOf(Number value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A value above 65535 loses its high bits here without an error, hence the size check in
// meshChunk.
std::string word(std::size_t value) { return bytesOf(std::uint16_t(value)); }

std::string chunk(std::uint16_t id, const std::string& body) {
    // The length includes the header, 2 bytes of id and 4 of length: a body of 4 bytes gives 10.
    return word(id) + bytesOf(std::uint32_t(body.size() + 6)) + body;
}

std::string terminated(const std::string& text) { return text + '\0'; }

std::string meshChunk(const Object3ds& object) {
    // The format has no normals: the game smooths over shared vertices, so a crease needs separate ones.
    std::map<std::array<float, 8>, std::size_t> numbers;
    std::string positions, uvs, faces, everyFace;
    const Mesh& mesh = *object.mesh;
    for (int face = 0; face < mesh.triangleCount(); ++face) {
        // Swapping y and z in the positions mirrors the mesh, so the corners are taken in reverse
        // to keep the faces' sides.
        for (int corner : {2, 1, 0}) {
            const auto& [p, n, uv, color] = mesh.vertices[mesh.indices[3 * face + corner]];
            // Normals that round to the same eighths count as one: 0.70 and 0.72 both give 6.
            const Vec3 facing = round(n * 8.0f);
            // The map's size before the insertion is the next free number, so numbers follow the
            // order in which vertices are written.
            const auto [entry, isNew] =
                numbers.try_emplace({p.x, p.y, p.z, facing.x, facing.y, facing.z, uv.x, uv.y}, numbers.size());
            if (isNew) positions += bytesOf(p.x) + bytesOf(p.z) + bytesOf(p.y);
            if (isNew) uvs += bytesOf(uv.x) + bytesOf(uv.y);
            faces += word(entry->second);
        }
        faces += word(0);
        everyFace += word(face);
    }
    if (numbers.size() > kMostItems || std::size_t(mesh.triangleCount()) > kMostItems)
        throw std::runtime_error(object.name + " is too large for one 3DS object");
    const std::string faceCount = word(mesh.triangleCount());
    // The material's list of faces goes inside the faces chunk, behind the faces themselves, and
    // names them all.
    if (!object.texture.empty()) faces += chunk(0x4130, terminated(object.texture) + faceCount + everyFace);
    return chunk(0x4100, chunk(0x4110, word(numbers.size()) + positions) + chunk(0x4140, word(numbers.size()) + uvs) +
                             chunk(0x4120, faceCount + faces));
}

} // namespace

void writeFile(const std::string& path, std::string_view bytes) {
    Files::createFolders(Files::parentFolder(path));
    // Flushing within the test makes a failed write show here, where the stream's destructor would
    // swallow it.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

void copyBaked(const std::string& resource, const std::string& path) {
    const auto bytes = Files::read(Files::assetPath("baked/" + resource));
    if (!bytes) throw std::runtime_error(resource + " has not been baked");
    writeFile(path, *bytes);
}

std::string encode3ds(const std::vector<Object3ds>& objects) {
    std::set<std::string> textures;
    for (const Object3ds& object : objects)
        if (!object.texture.empty()) textures.insert(object.texture);
    std::string blocks = chunk(0x3D3E, bytesOf(3));
    for (const std::string& texture : textures)
        blocks += chunk(0xAFFF, chunk(0xA000, terminated(texture)) + chunk(0xA200, chunk(0xA300, terminated(texture))));
    for (const Object3ds& object : objects) blocks += chunk(0x4000, terminated(object.name) + meshChunk(object));
    return chunk(0x4D4D, chunk(0x0002, bytesOf(3)) + chunk(0x3D3D, blocks));
}

} // namespace vantor::samples
