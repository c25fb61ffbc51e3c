/*
 * Encrypts and decrypts whole buffers in memory with a key and IV that both come from the password
 * alone, so neither is stored beside the ciphertext. Both directions go through RunCipher, which
 * derives the secret again on each call.
 */
#include "data/tables/Encryption.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int ITERATIONS = 100;

std::string Sha1(std::string_view input) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(AsBytes(input).data(), input.size(), reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

Bytes RunCipher(ByteSpan input, std::string_view password, bool encrypt) {
    const Encryption::Secret secret = Encryption::Derive(password);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plaintext become 32. The surplus is cut off once
    // the real length is known.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The order matters: a missing context or an oversized input ends the chain before the size is
    // cast to int and OpenSSL is called.
    const bool succeeded =
        cipher && input.size() <= MAX_DATA_BYTES &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, secret.Key.data(), secret.IV.data(), encrypt) &&
        EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail);
    if (!succeeded) throw std::runtime_error(encrypt ? "cannot encrypt" : "wrong password or damaged ciphertext");
    output.resize(body + tail);
    return output;
}

} // namespace

std::string_view Encryption::TablePassword() {
    return SKYVINE_TABLE_PASSWORD;
}

Encryption::Secret Encryption::Derive(std::string_view password) {
    // Counts characters, not bytes: UTF-8 continuation bytes are skipped, so a two-byte letter
    // counts once. "abc" becomes "abc3".
    const auto characters = std::ranges::count_if(password, [](char c) { return (c & 0xC0) != 0x80; });
    std::string base = std::string(password) + std::to_string(characters);
    // Runs 99 times; the hundredth hash is the one that makes each block below.
    for (int i = 1; i < ITERATIONS; ++i) base = Sha1(base);
    const std::string blocks[] = {Sha1(base), Sha1('1' + base), Sha1('2' + base)};

    Secret secret;
    // All 20 bytes of the first block and 12 of the second fill the 32-byte key.
    std::ranges::copy(blocks[0] + blocks[1].substr(0, 12), secret.Key.begin());
    // The IV repeats eight bytes of the key instead of going on where it ended. Every table file depends on that.
    std::ranges::copy(blocks[0].substr(8, 8) + blocks[2].substr(0, 8), secret.IV.begin());
    return secret;
}

Bytes Encryption::AESEncrypt128(ByteSpan plaintext, std::string_view password) {
    return RunCipher(plaintext, password, true);
}

Bytes Encryption::AESDecrypt128(ByteSpan ciphertext, std::string_view password) {
    return RunCipher(ciphertext, password, false);
}
