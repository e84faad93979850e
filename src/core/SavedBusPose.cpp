#include "core/SavedBusPose.h"

#include "platform/files/IniFile.h"
#include "platform/files/IniSyntax.h"

#include <fmt/format.h>

#include <cmath>

namespace vantor {
namespace {

/// Steeper than any road, and further over than the bus can fall back from onto its wheels.
constexpr float kMostTilt = 30;

/// The way the bus's nose points, seen from above; straight ahead for a nose that points up or down.
float headingOf(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    return std::hypot(forward.x, forward.z) > 1e-3f ? std::atan2(forward.x, forward.z) * kRadToDeg : 0;
}

} // namespace

Vec3 readSavedVector(const IniFile& file, std::string_view section, std::string_view key,
                     std::vector<std::string>& refused) {
    Vec3 vector{};
    for (int axis = 0; axis < 3; ++axis) {
        const std::string name = fmt::format("{}{}", key, "XYZ"[axis]);
        if (!file.hasKey(section, name)) continue;
        const std::string text = file.readString(section, name, "");
        if (const auto number = ini::lenientFloat(text))
            vector[axis] = *number;
        else
            refused.push_back(name + "=" + text);
    }
    return vector;
}

SavedBusPose readBusPose(const IniFile& file, std::string_view section) {
    SavedBusPose pose;
    pose.position = readSavedVector(file, section, "posBus", pose.notNumbers);
    pose.placeKnown = pose.notNumbers.empty();

    const std::size_t badBefore = pose.notNumbers.size();
    const Vec3 angles = readSavedVector(file, section, "rotBus", pose.notNumbers);
    pose.rotation = fromEuler(angles);
    const bool onItsWheels = angleBetween(pose.rotation * kUp, kUp) <= kMostTilt;
    if (onItsWheels && pose.notNumbers.size() == badBefore) return pose;

    if (!onItsWheels) {
        // Pitch and roll are what lay the bus over: the one that goes too far, or both when only together they do.
        const auto name = [&](int axis) {
            const std::string key = fmt::format("rotBus{}", "XYZ"[axis]);
            return key + "=" + file.readString(section, key, "");
        };
        for (const int axis : {0, 2})
            if (std::abs(std::remainder(angles[axis], 360.0f)) > kMostTilt) pose.tipping.push_back(name(axis));
        if (pose.tipping.empty()) pose.tipping = {name(0), name(2)};
    }
    pose.rotation = fromEuler({0, headingOf(pose.rotation), 0});
    return pose;
}

} // namespace vantor
