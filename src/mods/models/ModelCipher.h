#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// One kind of enciphered model file. Its key is a setting of 32 bytes; without one, the key that every copy of the
/// game shares.
struct ModelCipher {
    std::string_view setting;
    std::string_view defaultKey;

    /// Both throw std::runtime_error.
    std::string Encrypt(std::string_view buffer) const;
    std::string Decrypt(std::string_view buffer) const;
};

inline constexpr ModelCipher QenC1Enc{"chaveModeloC1", "serra-do-mar/ubatuba/5511/ida/c1"};
inline constexpr ModelCipher QenC2Enc{"chaveModeloC2", "vale-do-paraiba/taubate/volta/c2"};

} // namespace vantor
