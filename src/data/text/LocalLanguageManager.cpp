/*
 * Looks a key up in the language table and picks the column of the selected language. A key
 * without a row is returned as its own text and noted in two sets, one that backs the references
 * and one that can be cleared.
 */
#include "data/text/LocalLanguageManager.h"

#include <cstdlib>

#include "data/tables/TableDataManager.h"

namespace {

using KeySet = std::set<std::string, std::less<>>;
// A missing key stands for its own text, handed out by reference, so it is kept for good; the record can be forgotten.
KeySet keptKeys;
KeySet missingKeys;

} // namespace

LocalLanguageManager::CountryCode LocalLanguageManager::SelectCode = SystemCountryCode();

const std::string& LocalLanguageManager::GetLocalString(std::string_view key) {
    static const std::string none;
    if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_LanguagePack>(key)) {
        return SelectCode == CountryCode::KR ? row->KR : row->US;
    }
    if (key.empty()) return none;
    auto kept = keptKeys.find(key);
    // Set nodes do not move, so references given out earlier survive later insertions.
    if (kept == keptKeys.end()) kept = keptKeys.emplace(key).first;
    // Asking first spares a known key the allocation of a new string.
    if (!missingKeys.contains(key)) missingKeys.emplace(key);
    return *kept;
}

LocalLanguageManager::CountryCode LocalLanguageManager::SystemCountryCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even when a later one names
        // Korean.
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Compares the language part alone: "ko_KR.UTF-8" gives "ko", while "kok_IN" gives "kok"
        // and so `US`.
        return locale.substr(0, locale.find_first_of("_-.:@")) == "ko" ? CountryCode::KR : CountryCode::US;
    }
    return CountryCode::US;
}

const std::set<std::string, std::less<>>& LocalLanguageManager::MissingKeys() {
    return missingKeys;
}

void LocalLanguageManager::ForgetMissingKeys() {
    missingKeys.clear();
}
