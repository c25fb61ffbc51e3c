#pragma once

#include <string>
#include <string_view>

class Json;

/// The test store's proof of a purchase. Its JSON text is what gets signed, and what the local server verifies.
struct Receipt {
    std::string OrderID;
    std::string ProductID;
    /// The store's own name for the purchase, by which it is completed.
    std::string StoreToken;
    /// The game server's token from the preparation.
    std::string DeveloperPayload;

    void Describe(Json& json);

    /// HMAC-SHA-256, in hexadecimal.
    static std::string Sign(std::string_view text, std::string_view key);
    static bool Verify(std::string_view text, std::string_view signature, std::string_view key);
};

/// Unguessable hexadecimal digits, two for each byte; a seed does not repeat them.
std::string RandomToken(size_t bytes = 16);
