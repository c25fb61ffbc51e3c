/*
 * Sells by writing a signed receipt into its books, where it stays until the purchase is
 * completed, even across runs.
 */
#include "platform/desktop/TestStore.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Receipt.h"

void SignedReceipt::Describe(Json& json) {
    json("receipt", Text)("signature", Signature)("token", StoreToken);
}

void TestStore::Books::Describe(Json& json) {
    json("unfinished", Unfinished);
}

TestStore::TestStore(std::filesystem::path file, std::string key) : file(std::move(file)), key(std::move(key)) {
    LoadJsonFile(this->file, books);
}

std::optional<SignedReceipt> TestStore::Sell(const std::string& productID, const std::string& developerPayload) {
    const Receipt receipt{"TEST-" + RandomToken(8), productID, RandomToken(), developerPayload};
    const std::string text = Json::Write(receipt);
    // The exact text that was signed is kept, since the signature fits no other.
    books.Unfinished.push_back({text, Receipt::Sign(text, key), receipt.StoreToken});
    if (SaveJsonFile(file, books)) return books.Unfinished.back();
    // A sale that could not be saved is taken back, so that no receipt goes out which the books
    // would forget.
    books.Unfinished.pop_back();
    return std::nullopt;
}

void TestStore::Complete(const std::string& storeToken) {
    const auto matches = [&](const SignedReceipt& receipt) { return receipt.StoreToken == storeToken; };
    // Writes only if a receipt was removed.
    if (std::erase_if(books.Unfinished, matches)) SaveJsonFile(file, books);
}
