/*
 * Fills a registry of tables from a pack or from single files, and looks rows up by record type.
 * Both sources end in StreamComposer, which hands each finished container back through
 * AddContainer. The registry owns the containers, and searches run in the order of registration.
 */
#include "data/tables/TableData.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "data/tables/RecordType.h"
#include "data/tables/StreamComposer.h"
#include "engine/core/Format.h"

namespace {

Bytes Decrypt(ByteSpan ciphertext) {
    return Encryption::AESDecrypt128(ciphertext, Encryption::TablePassword());
}

} // namespace

TableData::TableData(const std::filesystem::path& packPath, std::string_view key) {
    // The revision is read from the file name before the pack is opened: "120.pack" gives 120, and
    // a name that does not fit exactly throws.
    if (ReadCell(packPath.stem().string(), Revision) != CellFit::Exact) {
        throw std::runtime_error(packPath.string() + " is not named by its revision");
    }
    for (const auto& [fileName, ciphertext] : Packer::UnpackToMemory(packPath, key)) {
        const std::string name = std::filesystem::path(fileName).stem().string();
        // A pack's entries are bare ciphertexts, so they are decrypted without the unwrapping that
        // single table files need.
        StreamComposer::Compose(name, WithoutByteOrderMark(AsText(Decrypt(ciphertext))), *this);
    }
}

void TableData::Initialize(std::span<const std::filesystem::path> filePaths,
                           std::span<const std::string_view> plainNames) {
    for (const std::filesystem::path& path : filePaths) {
        // The extension matches in any case, but the table name must match exactly:
        // "AdsInfo.BYTES" is read and "adsinfo.bytes" is skipped.
        const std::string name = path.stem().string();
        // The name is looked up first, because a stray file would not decrypt.
        if (ToLower(path.extension().string()) != FILE_EXTENTION || !RecordType::Find(name)) continue;
        const bool isPlain =
            std::ranges::any_of(plainNames, [&](auto plain) { return ToLower(plain) == ToLower(name); });
        const Bytes text = isPlain ? ReadBytes(path) : Decrypt(Packer::UnwrapTable(ReadBytes(path)));
        StreamComposer::Compose(name, WithoutByteOrderMark(AsText(text)), *this);
    }
}

void TableData::InitializeStreamingAssets(std::span<const std::string> fileNames,
                                          const std::function<void(const std::string&, TableData&)>& loader) {
    for (const std::string& fileName : fileNames) loader(fileName, *this);
}

void TableData::AddContainer(std::string_view name, std::unique_ptr<TableContainer> container, const RecordType& type) {
    // Names are unique but record types need not be, which is why the lookups speak of the first
    // table of a type.
    if (std::ranges::any_of(tableDatas, [&](const TableDataForm& form) { return form.fileName == name; })) {
        throw std::runtime_error(fmt::format("TableName Duplicated name:{}", name));
    }
    if (!container) throw std::runtime_error(fmt::format("faliled to set invoke method : {}", name));
    tableDatas.push_back({std::string(name), std::move(container), type.Id});
}

void TableData::Clear() {
    // This destroys the containers, and with them every row that a lookup has handed out.
    tableDatas.clear();
    Revision = NO_REVISION;
}

void* TableData::FindRow(std::string_view recordName, auto key) {
    for (const TableDataForm& form : tableDatas) {
        // The record ID serves as an index into All, so the numbers of RecordId must follow the
        // order of the declarations in TableRecords.inc.
        if (RecordType::All()[ToInt(form.valueType)].Name != recordName) continue;
        // A miss does not end the search, as a later table of the same record type may hold the
        // key.
        if (void* row = form.container->Find(key)) return row;
    }
    return nullptr;
}

void* TableData::GetValueOrNull(std::string_view recordName, int key) {
    return FindRow(recordName, key);
}

void* TableData::GetValueOrNull(std::string_view recordName, std::string_view key) {
    return FindRow(recordName, key);
}

TableContainer* TableData::Find(RecordId record) const {
    for (const TableDataForm& form : tableDatas) {
        if (form.valueType == record) return form.container.get();
    }
    return nullptr;
}
