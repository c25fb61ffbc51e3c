#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableContainer.h"
#include "data/tables/TableRecords.h"

struct RecordType;

/// A registry of composed tables. Typed lookups find the first table of a record type and never fail.
class TableData {
public:
    static constexpr std::string_view FILE_EXTENTION = ".bytes";
    static constexpr int NO_REVISION = std::numeric_limits<int>::max();

    TableData() = default;
    /// Composes every table of a pack file, whose name is its revision. The key is ignored, as by the packer: tables
    /// are decrypted with the table password.
    TableData(const std::filesystem::path& packPath, std::string_view key);

    /// Composes the table files among `filePaths`, decrypting all but those in `plainNames`. Throws at the first
    /// failure; the tables before it stay registered.
    void Initialize(std::span<const std::filesystem::path> filePaths, std::span<const std::string_view> plainNames);
    void InitializeStreamingAssets(std::span<const std::string> fileNames,
                                   const std::function<void(const std::string&, TableData&)>& loader);
    /// Throws when the name is taken.
    void AddContainer(std::string_view name, std::unique_ptr<TableContainer> container, const RecordType& type);
    void Clear();

    template <class Record>
    const Record* GetValueOrNull(const auto& key) const {
        TableContainer* table = Find(Record::RECORD);
        return table ? static_cast<const Record*>(table->Find(key)) : nullptr;
    }
    template <class Record>
    const std::vector<Record>* GetEnumerableOrNull() const {
        const TableContainer* table = Find(Record::RECORD);
        return table ? &static_cast<const TableRows<Record>*>(table)->Rows : nullptr;
    }
    template <class Record>
    int Count() const {
        const std::vector<Record>* rows = GetEnumerableOrNull<Record>();
        return rows ? static_cast<int>(rows->size()) : 0;
    }
    /// The first row with this key in any table of the named record type, such as "TableHeader_AdsInfo".
    void* GetValueOrNull(std::string_view recordName, int key);
    void* GetValueOrNull(std::string_view recordName, std::string_view key);
    /// The first table of a record type.
    TableContainer* Find(RecordId record) const;

    int Revision = NO_REVISION;

private:
    struct TableDataForm {
        std::string fileName;
        std::unique_ptr<TableContainer> container;
        RecordId valueType;
    };

    void* FindRow(std::string_view recordName, auto key);

    std::vector<TableDataForm> tableDatas;
};
