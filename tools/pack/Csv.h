#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct CsvRow {
    int Line = 0; ///< Where the row starts, from 1.
    std::vector<std::string> Cells;
};

struct CsvError : std::runtime_error {
    CsvError(const CsvRow& row, const char* reason)
        : std::runtime_error(reason), Line(row.Line), Column(row.Cells.size()) {}

    int Line;
    size_t Column; ///< From 1.
};

/// Reads comma-separated text as RFC 4180 has it, skipping blank lines. Throws `CsvError` for a misplaced quote.
std::vector<CsvRow> ParseCsv(std::string_view text);
