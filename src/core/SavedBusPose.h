#pragma once

#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class IniFile;

/// Where a savegame puts the bus, in a form that the bus can be driven from: on its wheels, at a real place.
struct SavedBusPose {
    Vec3 position{};
    Quat rotation{};
    /// False when a position key holds no usable number: the bus cannot go where it stood.
    bool placeKnown = true;
    // Keys that could not be used as they were, each as it stands in the file: "rotBusZ=180".
    std::vector<std::string> notNumbers;
    std::vector<std::string> tipping; ///< Those that would lay the bus over; it keeps its heading instead.
};

/// "keyX", "keyY" and "keyZ", each 0 when missing. One that holds no number reads 0 too, and `refused` gains it as
/// "keyX=text".
Vec3 readSavedVector(const IniFile& file, std::string_view section, std::string_view key,
                     std::vector<std::string>& refused);

/// Reads "posBus" and "rotBus". A missing key reads as 0. A bus that would lie on its side or roof, or stand on
/// its nose or tail, keeps only its heading.
SavedBusPose readBusPose(const IniFile& file, std::string_view section);

} // namespace vantor
