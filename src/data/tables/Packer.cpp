/*
 * Bundles the files of a folder into one pack and takes packs apart again. A table pack is the
 * serialised names and ciphertexts; a localisation pack has the same layout, deflated as a whole.
 * Table files on disk carry a wrapper of their own, which Pack strips and UnpackToDevice restores,
 * so the ciphertext passes through both unchanged. Only UnpackToDirectory decrypts.
 */
#include "data/tables/Packer.h"

#include <algorithm>

#include "data/format/Deflate.h"
#include "data/format/Nrbf.h"
#include "data/tables/Encryption.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // directory_iterator promises no order, so sorting makes the files come in the same order
    // whatever the file system.
    std::ranges::sort(files);
    return files;
}

void WritePackFile(const fs::path& folder, std::string_view name, std::string_view extension, ByteSpan pack) {
    fs::create_directories(folder);
    ReplaceBytes(folder / fmt::format("{}{}", name, extension), pack);
}

} // namespace

void Packer::UnpackToDevice(ByteSpan pack, const fs::path& folder, std::string_view) {
    // Reading checks each name before the first file is written, so a malformed pack leaves the
    // folder untouched.
    const PackEntries entries = ReadTablePack(pack);
    fs::create_directories(folder);
    for (const auto& [name, ciphertext] : entries) {
        Log::Info("Unpack: {}", (folder / name).string());
        ReplaceBytes(folder / name, WrapTable(ciphertext));
    }
}

void Packer::UnpackZipToDevice(ByteSpan pack, const fs::path& folder) {
    for (const auto& [name, content] : ReadLocalizePack(pack)) ReplaceBytes(folder / name, content);
}

bool Packer::Pack(const fs::path& sourceFolder, const fs::path& outputFolder, std::string_view fileName,
                  std::string_view extension, std::string_view) {
    PackEntries entries;
    for (const fs::path& file : FilesOf(sourceFolder)) {
        // The localisation table is not encrypted, and travels in a pack of its own.
        if (file.extension() != TABLE_FILE_EXTENSION || file.stem() == "LanguagePack") continue;
        entries[file.filename().string()] = UnwrapTable(ReadBytes(file));
    }
    // With no matching file nothing is written, so an earlier pack of that name stays, and the
    // caller gets false.
    if (!entries.empty()) WritePackFile(outputFolder, fileName, extension, WriteTablePack(entries));
    return !entries.empty();
}

bool Packer::PackCompression(const fs::path& sourceFolder, const fs::path& outputFolder, std::string_view fileName,
                             std::string_view extension) {
    PackEntries entries;
    for (const fs::path& file : FilesOf(sourceFolder)) entries[file.filename().string()] = ReadBytes(file);
    if (!entries.empty()) WritePackFile(outputFolder, fileName, extension, WriteLocalizePack(entries));
    return !entries.empty();
}

PackEntries Packer::UnpackToMemory(const fs::path& packPath, std::string_view) {
    return ReadTablePack(ReadBytes(packPath));
}

void Packer::UnpackToDirectory(const fs::path& packPath, std::string_view key) {
    for (const auto& [name, ciphertext] : UnpackToMemory(packPath)) {
        // The plain tables land beside the pack, without the wrapper that UnpackToDevice puts
        // around its files.
        WriteBytes(packPath.parent_path() / name, Encryption::AESDecrypt128(ciphertext, key));
    }
}

Bytes Packer::WriteTablePack(const PackEntries& entries) {
    return NrbfSerialize(entries);
}

PackEntries Packer::ReadTablePack(ByteSpan pack) {
    PackEntries entries = NrbfDeserialize<PackEntries>(pack);
    for (const auto& [name, content] : entries) {
        // The unpacking methods join these names to a target folder, so one that holds a path
        // could end up elsewhere. One such entry rejects the whole pack.
        if (!Assets::IsPlainName(name)) throw std::runtime_error("a pack entry is not named like a plain file");
    }
    return entries;
}

Bytes Packer::WriteLocalizePack(const PackEntries& entries) {
    return Deflate(WriteTablePack(entries));
}

PackEntries Packer::ReadLocalizePack(ByteSpan pack) {
    // Undoes WriteLocalizePack in reverse order: inflate first, then deserialise, with the same
    // check of names.
    return ReadTablePack(Inflate(pack));
}

Bytes Packer::WrapTable(ByteSpan ciphertext) {
    // The span is copied into Bytes because that is the type UnwrapTable asks for when it reads
    // the file back.
    return NrbfSerialize(Bytes(ciphertext.begin(), ciphertext.end()));
}

Bytes Packer::UnwrapTable(ByteSpan tableFile) {
    return NrbfDeserialize<Bytes>(tableFile);
}
