#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// No save, table or pack comes near this size; a larger one is refused unread.
inline constexpr size_t MAX_DATA_BYTES = 32 << 20;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Throws when the file cannot be read or is larger than `MAX_DATA_BYTES`.
Bytes ReadBytes(const std::filesystem::path& path);
/// Creates or replaces a file that only its owner can read, and flushes it to the disk. Throws on failure.
void WriteBytes(const std::filesystem::path& path, ByteSpan bytes);
/// Replaces a file in one step, by way of `temporary`: whatever happens, it holds either the old or the new bytes.
void ReplaceBytes(const std::filesystem::path& path, ByteSpan bytes, const std::filesystem::path& temporary);
/// The same by way of a temporary beside the file.
void ReplaceBytes(const std::filesystem::path& path, ByteSpan bytes);
/// Renames a file that cannot be read to "NAME.unreadable-N", with the first N that is free, and gives its new path.
/// No reader of the game takes such a name, and the player's data stays there to be looked at. Throws on failure.
std::filesystem::path SetUnreadableAside(const std::filesystem::path& path);
