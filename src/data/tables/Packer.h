#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/format/Bytes.h"
#include "engine/core/OrderedMap.h"

/// File names with their contents, in the order of the pack.
using PackEntries = OrderedMap<std::string, Bytes>;

/// Makes and unpacks the patches that the server hands out. A table pack holds the ciphertexts of tables; a
/// localisation pack is deflated and holds files as they are. Every failure throws, and a pack that is unreadable or
/// names anything but plain files writes nothing.
class Packer {
public:
    static constexpr std::string_view TABLE_PACK_EXTENSION = ".pack";
    static constexpr std::string_view LOCALIZE_PACK_EXTENSION = ".zpack";
    static constexpr std::string_view TABLE_FILE_EXTENSION = ".bytes";

    /// Writes a table pack's files, still encrypted, creating the folder. The key is not used.
    static void UnpackToDevice(ByteSpan pack, const std::filesystem::path& folder, std::string_view key = {});
    /// Writes a localisation pack's files into an existing folder.
    static void UnpackZipToDevice(ByteSpan pack, const std::filesystem::path& folder);

    /// Packs the encrypted table files of a folder; false when it has none. The key is not used.
    static bool Pack(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder,
                     std::string_view fileName, std::string_view extension, std::string_view key = {});
    /// Makes a localisation pack of every file in a folder; false when it has none.
    static bool PackCompression(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder,
                                std::string_view fileName, std::string_view extension);
    static PackEntries UnpackToMemory(const std::filesystem::path& packPath, std::string_view key = {});
    /// Writes the plain text of every table beside the pack.
    static void UnpackToDirectory(const std::filesystem::path& packPath, std::string_view key);

    // The formats themselves.
    static Bytes WriteTablePack(const PackEntries& entries);
    static PackEntries ReadTablePack(ByteSpan pack);
    static Bytes WriteLocalizePack(const PackEntries& entries);
    static PackEntries ReadLocalizePack(ByteSpan pack);
    static Bytes WrapTable(ByteSpan ciphertext);
    static Bytes UnwrapTable(ByteSpan tableFile);
};
