/*
 * Builds paths below the shipped folder, checks names, and keeps a list of "kind key" entries in
 * which each appears once.
 */
#include "engine/core/Assets.h"

#include <algorithm>

#include "engine/core/Folders.h"
#include "engine/core/Log.h"

namespace {

// If the link cannot be read the result is empty, and the shipped folder becomes "assets" in the
// working directory.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::vector<std::string> missing;

/// False when the key was recorded before.
bool Record(std::string entry) {
    if (std::ranges::find(missing, entry) != missing.end()) return false;
    missing.push_back(std::move(entry));
    return true;
}

} // namespace

std::filesystem::path Folders::Shipped = ProgramFolder() / "assets";

std::filesystem::path Assets::Path(std::string_view relative) {
    return Folders::Shipped / relative;
}

bool Assets::IsPlainName(std::string_view key) {
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    return !key.empty() && key != "." && key != ".." && key.find_first_of(std::string_view("/\\\0", 3)) == key.npos;
}

void Assets::ReportMissing(std::string_view kind, std::string_view key) {
    if (Record(fmt::format("{} {}", kind, key))) Log::Warning("Missing or damaged {} {}", kind, key);
}

// Shares its entries with `ReportMissing`, so a later report of the same key there logs nothing.
void Assets::ReportDamaged(std::string_view kind, std::string_view key) {
    Record(fmt::format("{} {}", kind, key));
}

const std::vector<std::string>& Assets::Missing() {
    return missing;
}

void Assets::ForgetMissing() {
    missing.clear();
}
