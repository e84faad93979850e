/*
 * Enciphers and deciphers model files with AES, both ways taking their key from keyOf, so Decrypt
 * needs the setting that Encrypt had.
 */
#include "mods/models/ModelCipher.h"

#include "core/QenPrefs.h"
#include "core/QenUtils.h"
#include "platform/formats/Aes.h"

namespace vantor {
namespace {

constexpr std::size_t kKeyBytes = 32;
static_assert(QenC1Enc.defaultKey.size() == kKeyBytes && QenC2Enc.defaultKey.size() == kKeyBytes);

std::string keyOf(const ModelCipher& cipher) {
    // Cuts a longer setting to 32 bytes, but does not lengthen a shorter one.
    return QenUtils::EscapeToAscii(QenPrefs::GetString(cipher.setting, cipher.defaultKey)).substr(0, kKeyBytes);
}

} // namespace

std::string ModelCipher::Encrypt(std::string_view buffer) const { return Aes::encrypt(keyOf(*this), buffer); }

std::string ModelCipher::Decrypt(std::string_view buffer) const { return Aes::decrypt(keyOf(*this), buffer); }

} // namespace vantor
