/*
 * Reads a file whole, and replaces one by way of a draft that is renamed over it.
 */
#include "platform/desktop/Files.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Opening a folder can succeed on Linux, so the kind of file is checked too.
    if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    // Closing flushes, so a full disk shows here, before the old file is touched.
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;
    Log::Error("Could not write {}", path.string());
    return false;
}
