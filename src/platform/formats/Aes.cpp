/*
 * Runs AES-256-CBC through OpenSSL, with one routine for both directions. Encrypting puts a new
 * random vector in front of the ciphertext, and decrypting takes it off again.
 */
#include "platform/formats/Aes.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace vantor::Aes {
namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kKeyBytes = 32;

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string transform(std::string_view key, std::string_view vector, std::string_view input, bool encrypting) {
    if (key.size() != kKeyBytes) throw std::runtime_error("the key is not 32 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32. The spare block is cut off at
    // the end.
    std::string output(input.size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The steps stop at the first failure. The final one writes the last block right after the
    // `body` bytes already produced.
    const bool done =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(vector), encrypting) &&
        EVP_CipherUpdate(cipher.get(), out, &body, bytesOf(input), int(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), out + body, &tail);
    if (!done) throw std::runtime_error("the data is damaged, or was enciphered with another key");
    output.resize(body + tail);
    return output;
}

} // namespace

std::string encrypt(std::string_view key, std::string_view plain) {
    std::string vector(kBlock, '\0');
    // With a new vector for each message, equal texts under one key do not give equal ciphertexts.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(vector.data()), kBlock) != 1)
        throw std::runtime_error("no random numbers are available");
    return vector + transform(key, vector, plain, true);
}

std::string decrypt(std::string_view key, std::string_view message) {
    // Even empty text is padded to a full block, so the shortest message is 16 + 16 = 32 bytes.
    if (message.size() < 2 * kBlock) throw std::runtime_error("the data is too short to be enciphered");
    return transform(key, message.substr(0, kBlock), message.substr(kBlock), false);
}

} // namespace vantor::Aes
