#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/RecordType.h"
#include "pack/Csv.h"

/// The CSV sources of all tables: tables/NAME.csv for each, and any number of texts/*.csv, which together make the
/// localisation table. They are checked far more strictly than the game checks what it loads.
class TableSources {
public:
    /// Reads and checks everything under the assets folder.
    explicit TableSources(const std::filesystem::path& folder);

    /// Every fault found, each naming its file, row and column.
    const std::vector<std::string>& Errors() const { return errors; }
    /// Writes the files that ship with the game, leaving those alone that are up to date.
    void WriteFiles(const std::filesystem::path& folder) const;

private:
    struct Row : CsvRow {
        std::string File;
    };
    struct Table {
        /// Null when the table has no such column.
        const std::string* Cell(const Row& row, std::string_view column) const;

        const RecordType* Type = nullptr;
        std::vector<Row> Rows;
    };
    struct Reference;

    /// The rows under a header that is as expected, without those of the wrong length.
    std::vector<Row> ReadFile(const std::filesystem::path& path, std::span<const std::string_view> header);
    void ReadTable(const std::filesystem::path& path, Table& table);
    void ReadTexts(const std::filesystem::path& path, Table& table);
    void CheckCells(const Table& table);
    void CheckConfig();
    void CheckReferences();
    void Check(const Reference& reference, const Table& table);
    void Report(const Row& row, std::string_view column, std::string_view fault);

    /// An ID in one spelling: "7", "07" and "7.0" name the same row.
    static std::string Key(std::string_view cell);

    std::map<std::string_view, Table> tables;
    std::vector<std::string> errors;
};
