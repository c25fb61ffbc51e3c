#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/Flags_Category.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

/// How well a cell fits its column.
enum class CellFit {
    Exact,
    /// An unknown name, read as `Max` or left out of a set of flags. The game accepts it; the pack tool does not.
    Forgiven,
    Unreadable,
};

// Read one cell of a table, the same way in every locale.
CellFit ReadCell(std::string_view cell, std::string& value);
CellFit ReadCell(std::string_view cell, int& value);
CellFit ReadCell(std::string_view cell, float& value);
CellFit ReadCell(std::string_view cell, double& value);
CellFit ReadCell(std::string_view cell, bool& value);
CellFit ReadCell(std::string_view cell, DateTime& value);
CellFit ReadCell(std::string_view cell, Flags_Category& value);

template <NamedEnum E>
CellFit ReadCell(std::string_view cell, E& value) {
    const std::optional<E> exact = ParseEnum<E>(cell);
    const std::optional<E> member = exact ? exact : ParseEnum<E>("Max");
    if (!member) return CellFit::Unreadable;
    value = *member;
    return exact ? CellFit::Exact : CellFit::Forgiven;
}

/// Walks the parts of a text between separators. Even an empty text has one part.
class Splitter {
public:
    Splitter(std::string_view text, char separator) : rest(text), separator(separator) {}

    std::optional<std::string_view> Next();

private:
    std::optional<std::string_view> rest;
    char separator;
};

/// A file's bytes as UTF-8 text: without the byte-order mark that an editor may have put first.
std::string_view WithoutByteOrderMark(std::string_view text);
