#include "data/text/LocalLanguageManager.h"

#include <cstdlib>

#include "data/tables/TableDataManager.h"

namespace {

std::set<std::string, std::less<>> missingKeys;

} // namespace

LocalLanguageManager::CountryCode LocalLanguageManager::SelectCode = SystemCountryCode();

const std::string& LocalLanguageManager::GetLocalString(std::string_view key) {
    static const std::string none;
    if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_LanguagePack>(key)) {
        return SelectCode == CountryCode::KR ? row->KR : row->US;
    }
    if (key.empty()) return none;
    const auto known = missingKeys.find(key);
    return known != missingKeys.end() ? *known : *missingKeys.emplace(key).first;
}

LocalLanguageManager::CountryCode LocalLanguageManager::SystemCountryCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        return locale.substr(0, locale.find_first_of("_-.:@")) == "ko" ? CountryCode::KR : CountryCode::US;
    }
    return CountryCode::US;
}

const std::set<std::string, std::less<>>& LocalLanguageManager::MissingKeys() {
    return missingKeys;
}
