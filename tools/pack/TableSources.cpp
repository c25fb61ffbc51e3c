/*
 * Loads the CSV sources into rows, checks them and writes them in the form the game loads. The
 * constructor does all reading and checking, and gathers content faults in a list instead of
 * stopping at the first. ReadFile yields only rows as long as their header, which lets the later
 * steps index cells by column. Cells and duplicate IDs are checked table by table, and references
 * between tables last, once everything is loaded. WriteFiles does not look at the faults, so its
 * caller must do so first.
 */
#include "pack/TableSources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "data/tables/StreamComposer.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TEXT_TABLE = "LanguagePack";
constexpr std::string_view TEXT_HEADER[] = {"Key", "English", "Korean"};

std::vector<fs::path> CsvFilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    // The directory is listed in no particular order; sorting keeps the row order, and so the
    // written file, the same between runs.
    std::ranges::sort(files);
    return files;
}

void WriteIfChanged(const fs::path& path, ByteSpan bytes) {
    if (fs::exists(path) && std::ranges::equal(ReadBytes(path), bytes)) return;
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the check, because a write that fails only when the file closes would
    // go unnoticed.
    if (!(file << AsText(bytes) << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

TableSources::TableSources(const fs::path& folder) {
    for (const RecordType& type : RecordType::All()) {
        Table& table = tables[type.TableName()] = {&type};
        if (type.TableName() == TEXT_TABLE) {
            for (const fs::path& path : CsvFilesOf(folder / "texts")) ReadTexts(path, table);
        } else {
            ReadTable(folder / "tables" / fmt::format("{}.csv", type.TableName()), table);
        }
        // Runs once all files of the table are read, so a key used in two text files is found as
        // well.
        CheckCells(table);
    }
    for (const fs::path& path : CsvFilesOf(folder / "tables")) {
        const std::string name = path.stem().string();
        // Catches a misspelt file name, which would otherwise be passed over. The text table is
        // refused here because its rows come from texts/.
        if (!tables.contains(name) || name == TEXT_TABLE) errors.push_back(path.string() + ": there is no such table");
    }
    // A row that could not be read would make every reference to it a second fault.
    if (!errors.empty()) return;
    CheckConfig();
    CheckReferences();
}

void TableSources::WriteFiles(const fs::path& folder) const {
    fs::create_directories(folder);
    for (const auto& [name, table] : tables) {
        std::string text;
        for (const Row& row : table.Rows) {
            // The cells are joined without quotes or escapes, which is why ReadFile reports
            // separators inside a cell.
            text += fmt::to_string(fmt::join(row.Cells, std::string_view(&StreamComposer::TOKEN_COLUM_VALUE, 1)));
            text += StreamComposer::TOKEN_ROW_VALUE;
        }
        const fs::path path = folder / fmt::format("{}{}", name, Packer::TABLE_FILE_EXTENSION);
        // Only the text table is written as plain text; the others are encrypted and then wrapped.
        if (name == TEXT_TABLE) {
            WriteIfChanged(path, AsBytes(text));
        } else {
            WriteIfChanged(path,
                           Packer::WrapTable(Encryption::AESEncrypt128(AsBytes(text), Encryption::TablePassword())));
        }
    }
}

std::vector<TableSources::Row> TableSources::ReadFile(const fs::path& path, std::span<const std::string_view> header) {
    std::vector<CsvRow> lines;
    try {
        lines = ParseCsv(WithoutByteOrderMark(AsText(ReadBytes(path))));
    } catch (const CsvError& error) {
        Report({{error.Line}, path.string()}, std::to_string(error.Column), error.what());
        return {};
    } catch (const std::exception& error) {
        errors.push_back(fmt::format("{}: {}", path.string(), error.what()));
        return {};
    }

    // An empty file counts as a first row without cells, so it is reported as a header fault in
    // column 1.
    const CsvRow first = lines.empty() ? CsvRow{1} : lines.front();
    if (!std::ranges::equal(first.Cells, header)) {
        // The first column that differs: with Korean and English exchanged it is 2, and with a
        // surplus fourth cell it is 4.
        const auto column = std::ranges::mismatch(first.Cells, header).in2 - header.begin() + 1;
        Report({first, path.string()}, std::to_string(column),
               fmt::format("the header must be {}", fmt::join(header, ",")));
        return {};
    }

    // The zero at the end closes the list, as find_first_of takes it as a C string.
    constexpr char SEPARATORS[] = {StreamComposer::TOKEN_ROW_VALUE, StreamComposer::TOKEN_COLUM_VALUE, '\0'};
    std::vector<Row> rows;
    for (CsvRow& line : std::span(lines).subspan(1)) {
        Row row{std::move(line), path.string()};
        if (row.Cells.size() != header.size()) {
            // Names the first column left without a cell, or the last column when there are too
            // many cells: 2 cells under 3 columns name the third.
            Report(row, header[std::min(row.Cells.size(), header.size() - 1)],
                   fmt::format("{} cells under {} columns (a cell with a comma needs quotes)", row.Cells.size(),
                               header.size()));
            continue;
        }
        for (size_t i = 0; i < header.size(); ++i) {
            if (row.Cells[i].find_first_of(SEPARATORS) != std::string::npos) Report(row, header[i], "# or ; in a cell");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void TableSources::ReadTable(const fs::path& path, Table& table) {
    std::vector<std::string_view> header;
    for (const RecordColumn& column : table.Type->Columns) header.push_back(column.Name);
    table.Rows = ReadFile(path, header);
}

void TableSources::ReadTexts(const fs::path& path, Table& table) {
    for (Row& row : ReadFile(path, TEXT_HEADER)) {
        for (size_t i = 0; i < row.Cells.size(); ++i) {
            if (row.Cells[i].empty()) Report(row, TEXT_HEADER[i], "the cell is empty");
        }
        // The table has Korean first, and further languages that nobody has translated.
        std::swap(row.Cells[1], row.Cells[2]);
        // Fills the further languages with empty cells, so that the row is as long as the table's
        // columns, as CheckCells and Cell need.
        row.Cells.resize(table.Type->Columns.size());
        table.Rows.push_back(std::move(row));
    }
}

void TableSources::CheckCells(const Table& table) {
    const std::unique_ptr<TableContainer> scratch = table.Type->MakeContainer();
    // One record takes the values of every row in turn; only whether each cell fits its column
    // matters here.
    void* record = scratch->AppendRow();
    std::map<std::string, const Row*> byId;
    for (const Row& row : table.Rows) {
        for (size_t i = 0; i < row.Cells.size(); ++i) {
            const RecordColumn& column = table.Type->Columns[i];
            if (column.Read(row.Cells[i], record) == CellFit::Exact) continue;
            Report(row, column.Name, fmt::format("\"{}\" is no {}", row.Cells[i], column.TypeName));
        }
        // The first row with an ID stays in the map, so every later one is reported against it.
        // "7" and "07" clash.
        const auto [earlier, isNew] = byId.emplace(Key(row.Cells[0]), &row);
        if (isNew) continue;
        Report(row, table.Type->TableName() == TEXT_TABLE ? TEXT_HEADER[0] : "ID",
               fmt::format("{} is also in {}, row {}", row.Cells[0], earlier->second->File, earlier->second->Line));
    }
}

void TableSources::Report(const Row& row, std::string_view column, std::string_view fault) {
    errors.push_back(fmt::format("{}: row {}, column {}: {}", row.File, row.Line, column, fault));
}

std::string TableSources::Key(std::string_view cell) {
    // A cell that reads exactly as a number is printed anew from that number; anything else is
    // compared as it is written.
    double number = 0;
    return ReadCell(cell, number) == CellFit::Exact ? fmt::to_string(number) : std::string(cell);
}

const std::string* TableSources::Table::Cell(const Row& row, std::string_view column) const {
    const auto found = std::ranges::find(Type->Columns, column, &RecordColumn::Name);
    return found == Type->Columns.end() ? nullptr : &row.Cells[found - Type->Columns.begin()];
}
