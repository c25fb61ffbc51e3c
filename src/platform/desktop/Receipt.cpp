/*
 * Turns receipts into JSON, signs and checks such text, and makes random tokens, with digests and
 * tokens written as hexadecimal.
 */
#include "platform/desktop/Receipt.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <span>
#include <stdexcept>
#include <vector>

#include "engine/net/Json.h"

namespace {

// Each byte gives two lower-case digits, so 10 and 255 become "0aff".
std::string ToHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

void Receipt::Describe(Json& json) {
    json("orderId", OrderID)("productId", ProductID)("purchaseToken", StoreToken)("developerPayload", DeveloperPayload);
}

std::string Receipt::Sign(std::string_view text, std::string_view key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &size);
    return ToHex({digest, size});
}

// The text must be the signed one byte for byte, so JSON written anew may fail. Lengths are
// compared first because CRYPTO_memcmp reads the same count from both sides; its time does not
// depend on where they differ.
bool Receipt::Verify(std::string_view text, std::string_view signature, std::string_view key) {
    const std::string expected = Sign(text, key);
    return !signature.empty() && signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string RandomToken(size_t bytes) {
    std::vector<unsigned char> token(bytes);
    // Throws rather than hand out a token that could be guessed.
    if (RAND_bytes(token.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("No source of randomness");
    return ToHex(token);
}
