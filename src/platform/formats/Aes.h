#pragma once

#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS7 padding. A message is a random 16-byte vector followed by the ciphertext.
/// Both throw std::runtime_error, also for a key that is not 32 bytes long.
namespace vantor::Aes {

std::string encrypt(std::string_view key, std::string_view plain);
std::string decrypt(std::string_view key, std::string_view message);

} // namespace vantor::Aes
