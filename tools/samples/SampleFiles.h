#pragma once

#include "platform/render/Mesh.h"

#include <string>

/// The sample mods, written from the game's own builders into a folder that is laid out like the data folder.
namespace vantor::samples {

/// Makes the folders above it. Throws on failure.
void writeFile(const std::string& path, std::string_view bytes);
/// `resource` is a file under baked/, with its extension.
void copyBaked(const std::string& resource, const std::string& path);

struct Object3ds {
    std::string name;
    MeshPtr mesh;        ///< In the game's axes. Vertices at one place with one normal and uv are welded.
    std::string texture; ///< A file name, which also names the material; may be empty.
};
std::string encode3ds(const std::vector<Object3ds>& objects);

/// A rigid bus and an articulated one, which between them use every way that the format offers.
void writeSampleBuses(const std::string& folder);
void writeObjBus(const std::string& folder);
void writeMapTile(const std::string& folder);

} // namespace vantor::samples
