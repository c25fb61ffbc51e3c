#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/net/Json.h"

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
/// Leaves either the old content or the new, whenever the process dies. Makes the folder. Logs a failure.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// A missing file leaves the record as it is; so does a damaged one, which is logged.
template <class Record>
void LoadJsonFile(const std::filesystem::path& path, Record& record) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (text && !Json::Read(*text, record)) Log::Warning("{} is damaged and is ignored", path.string());
}

template <class Record>
bool SaveJsonFile(const std::filesystem::path& path, const Record& record) {
    return ReplaceFile(path, Json::Write(record, true) + "\n");
}
