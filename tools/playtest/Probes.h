#pragma once

#include <string>
#include <vector>

namespace vantor {

/// What `show` prints and `expect` checks.
struct Reading {
    std::string name;
    std::string value;
};

/// Those of the bus are left out while there is none.
std::vector<Reading> takeReadings();

} // namespace vantor
