#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Json;

struct SignedReceipt {
    std::string Text;
    std::string Signature;
    std::string StoreToken;

    void Describe(Json& json);
};

/// The books of a store that charges nothing. A purchase stays in them, across runs, until it is completed.
class TestStore {
public:
    TestStore(std::filesystem::path file, std::string key);

    /// Nothing when the purchase cannot be written down.
    std::optional<SignedReceipt> Sell(const std::string& productID, const std::string& developerPayload);
    void Complete(const std::string& storeToken);
    const std::vector<SignedReceipt>& Unfinished() const { return books.Unfinished; }

private:
    struct Books {
        std::vector<SignedReceipt> Unfinished;

        void Describe(Json& json);
    };

    const std::filesystem::path file;
    const std::string key;
    Books books;
};
