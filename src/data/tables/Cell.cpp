/*
 * Turns the text of table cells into typed values, each overload storing a value and returning how
 * well the text fitted. Numbers, booleans, dates and flag names are trimmed first, while text is
 * taken as it stands. A result other than Exact may still have changed the value, so callers must
 * look at the fit before they use it.
 */
#include "data/tables/Cell.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(SPACE);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

CellFit FitIf(bool readable) {
    return readable ? CellFit::Exact : CellFit::Unreadable;
}

CellFit ReadNumber(std::string_view cell, auto& value) {
    cell = Trim(cell);
    // from_chars takes no plus sign, so one is dropped: "+5" reads as 5. "+-5" keeps its plus and
    // fails.
    if (cell.starts_with('+') && !cell.starts_with("+-")) cell.remove_prefix(1);
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    // The whole cell must be used up, so "12abc" and, for an int, "1.5" are unreadable. For
    // floating types from_chars also accepts "inf" and "nan", which isfinite turns away.
    return FitIf(error == std::errc() && stop == end && std::isfinite(value));
}

std::optional<Flags_Category> FindCategory(std::string_view name) {
#define MATCH_CATEGORY(member) \
    if (name == #member) return Flags_Category::member;
    MATCH_CATEGORY(None)
    FOR_EACH_CATEGORY(MATCH_CATEGORY)
#undef MATCH_CATEGORY
    return std::nullopt;
}

} // namespace

CellFit ReadCell(std::string_view cell, std::string& value) {
    value = cell;
    return CellFit::Exact;
}

CellFit ReadCell(std::string_view cell, int& value) {
    return ReadNumber(cell, value);
}

CellFit ReadCell(std::string_view cell, float& value) {
    return ReadNumber(cell, value);
}

CellFit ReadCell(std::string_view cell, double& value) {
    return ReadNumber(cell, value);
}

CellFit ReadCell(std::string_view cell, bool& value) {
    const std::string word = ToLower(Trim(cell));
    value = word == "true";
    return FitIf(value || word == "false");
}

CellFit ReadCell(std::string_view cell, DateTime& value) {
    const std::optional<DateTime> time = DateTime::Parse(Trim(cell));
    value = time.value_or(DateTime());
    return FitIf(time.has_value());
}

CellFit ReadCell(std::string_view cell, Flags_Category& value) {
    value = Flags_Category::None;
    CellFit fit = CellFit::Exact;
    for (Splitter parts(cell, '|'); const auto part = parts.Next();) {
        const std::optional<Flags_Category> flag = FindCategory(Trim(*part));
        if (flag) value = value | *flag;
        // An empty cell is one empty part and means None exactly, while "Aves|" keeps Aves but is
        // Forgiven for its empty second part.
        if (!flag && !cell.empty()) fit = CellFit::Forgiven;
    }
    return fit;
}

std::optional<std::string_view> Splitter::Next() {
    if (!rest) return std::nullopt;
    const size_t end = rest->find(separator);
    const std::string_view part = rest->substr(0, end);
    // No separator means this was the last part. After "a|" the rest is empty but present, so an
    // empty part still follows.
    rest = end == part.npos ? std::nullopt : std::optional(rest->substr(end + 1));
    return part;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}
