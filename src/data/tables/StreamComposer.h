#pragma once

#include <string_view>

class TableData;
struct RecordColumn;

/// `InheritanceMother` also overwrites the rows with the same IDs in a table of that record type that is registered
/// already. The other two compose alike.
enum class eClassType { NoInheritance, InheritanceMother, InheritanceChild };

/// Turns a table's text into typed rows. The text has no header, quoting or escapes.
class StreamComposer {
public:
    static constexpr char TOKEN_ROW_VALUE = '#';
    static constexpr char TOKEN_COLUM_VALUE = ';';

    /// Registers the table, or throws naming the row and column and registers nothing. An unknown name is skipped.
    static void Compose(std::string_view name, std::string_view data, TableData& table,
                        eClassType cType = eClassType::NoInheritance);
    /// Stores one cell in its column of a record. Throws when it cannot be read.
    static void ConvertStringToTypeInstance(const RecordColumn& column, std::string_view data, void* record);
};
