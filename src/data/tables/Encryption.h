#pragma once

#include <array>
#include <string_view>

#include "data/format/Bytes.h"

/// The cipher of the table files: AES-256 in CBC mode with PKCS7 padding, keyed by a password.
class Encryption {
public:
    struct Secret {
        std::array<uint8_t, 32> Key;
        std::array<uint8_t, 16> IV;
    };

    /// The build setting SKYVINE_TABLE_PASSWORD.
    static std::string_view TablePassword();
    /// PBKDF1 with SHA-1 and 100 iterations, extended past 20 bytes.
    static Secret Derive(std::string_view password);

    static Bytes AESEncrypt128(ByteSpan plaintext, std::string_view password);
    /// Throws when the ciphertext does not decrypt.
    static Bytes AESDecrypt128(ByteSpan ciphertext, std::string_view password);
};
