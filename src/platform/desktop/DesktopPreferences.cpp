/*
 * Reads the preferences from their file at construction and writes them all back on a flush.
 */
#include "platform/desktop/DesktopPreferences.h"

#include "platform/desktop/Files.h"

void DesktopPreferences::Stored::Describe(Json& json) {
    json("integers", Integers);
}

DesktopPreferences::DesktopPreferences(std::filesystem::path file) : file(std::move(file)) {
    // The parameter hides the member and has been moved from, hence "this".
    LoadJsonFile(this->file, stored);
}

std::optional<int> DesktopPreferences::GetInt(const std::string& key) const {
    const auto found = stored.Integers.find(key);
    if (found == stored.Integers.end()) return std::nullopt;
    return found->second;
}

void DesktopPreferences::Flush() {
    SaveJsonFile(file, stored);
}
