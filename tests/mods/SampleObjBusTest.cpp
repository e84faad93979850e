// The sample OBJ bus as it is written: its physics box is its drawn body.
#include "platform/files/Files.h"
#include "platform/math/Math.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace vantor {
namespace {

constexpr float kFewCm = 0.06f;

std::string sampleFile(const std::string& name) {
    return *Files::read(Files::assetPath("../../samples/mod/1/" + name));
}

// Reads triples of key, equals sign and value parted by white space, and stops at the first that
// does not fit. A key given twice keeps its last value.
std::map<std::string, float> physicsKeys() {
    std::map<std::string, float> keys;
    std::istringstream lines(sampleFile("_physics.ini"));
    std::string key, equals;
    float value = 0;
    while (lines >> key >> equals >> value) keys[key] = value;
    return keys;
}

TEST(SampleObjBus, ItsBoxIsItsBodyFromAboveTheKerbsToTheRoof) {
    // Starts inside out, so that the first vertex sets both corners.
    Bounds body{Vec3(1e9f), Vec3(-1e9f)};
    std::istringstream lines(sampleFile("modelBase.obj"));
    for (std::string line; std::getline(lines, line);) {
        // The space keeps out normals and texture coordinates, which start with vn and vt.
        if (!line.starts_with("v ")) continue;
        Vec3 at;
        std::istringstream(line.substr(2)) >> at.x >> at.y >> at.z;
        body.include(at);
    }
    std::map<std::string, float> keys = physicsKeys();
    // A key that is not in the file reads as 0 here.
    const Vec3 centre{0, keys["boxCollider_centerPosY"], 0};
    const Vec3 half = Vec3(keys["boxCollider_sizeX"], keys["boxCollider_sizeY"], keys["boxCollider_sizeZ"]) / 2.0f;
    EXPECT_NEAR(centre.z + half.z, body.max.z, kFewCm) << "nose";
    EXPECT_NEAR(centre.z - half.z, body.min.z, kFewCm) << "tail";
    EXPECT_NEAR(half.x, body.max.x, kFewCm) << "sides";
    EXPECT_NEAR(centre.y + half.y, body.max.y, kFewCm) << "roof";
    // The bottom is held to a fixed height of 0.5 and not to the body's lowest point.
    EXPECT_NEAR(centre.y - half.y, 0.5f, kFewCm) << "clear of the kerbs";
}

} // namespace
} // namespace vantor
