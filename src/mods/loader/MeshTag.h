#pragma once

#include "platform/files/Text.h"

namespace vantor {

/// The two spellings by which a model object's name gives it a role. Either may stand anywhere in the name.
struct MeshTag {
    std::string_view code; ///< Empty when the role has none.
    std::string_view word;

    bool isIn(std::string_view name) const { return (!code.empty() && contains(name, code)) || contains(name, word); }
};

inline constexpr MeshTag kFirstRearSectionTag{"", "_t1_"};
inline constexpr MeshTag kSecondRearSectionTag{"", "_t2_"};

} // namespace vantor
