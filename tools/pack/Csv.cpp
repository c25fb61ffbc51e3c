/*
 * Parses CSV by cutting pieces off the front of one string view that all the helpers share: each
 * consumes what it recognises and leaves the rest to the next.
 */
#include "pack/Csv.h"

#include <algorithm>

namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool SkipLineEnd(std::string_view& text) {
    return Skip(text, "\r\n") || Skip(text, "\n") || Skip(text, "\r");
}

void ReadCsvCell(std::string_view& text, CsvRow& row) {
    std::string& cell = row.Cells.emplace_back();
    if (!Skip(text, "\"")) {
        cell = text.substr(0, text.find_first_of(",\r\n"));
        return text.remove_prefix(cell.size());
    }
    // Each turn ends at a quote; a second one right behind it stands for a quote in the text. So
    // "a""b" is read as a, then a quote, then b.
    for (;; cell += '"') {
        const size_t quote = text.find('"');
        if (quote == text.npos) throw CsvError(row, "the quote is never closed");
        cell += text.substr(0, quote);
        text.remove_prefix(quote + 1);
        if (!Skip(text, "\"")) return;
    }
}

} // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    for (int line = 1; !text.empty(); ++line) {
        if (SkipLineEnd(text)) continue;
        CsvRow& row = rows.emplace_back(CsvRow{line});
        do {
            ReadCsvCell(text, row);
            // Line breaks inside quoted cells count too, so that later rows report their true
            // line.
            line += static_cast<int>(std::ranges::count(row.Cells.back(), '\n'));
        } while (Skip(text, ","));
        if (!SkipLineEnd(text) && !text.empty()) throw CsvError(row, "text follows the closing quote");
    }
    return rows;
}
