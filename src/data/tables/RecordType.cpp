/*
 * Describes each table's record struct at run time by including TableRecords.inc with macros that
 * turn its declarations into pushes onto a list. The list is built on the first call of All and
 * then kept, so the pointers that Find returns stay valid.
 */
#include "data/tables/RecordType.h"

#include "data/tables/TableDataManager.h"

namespace {

template <class Record>
std::unique_ptr<TableContainer> MakeRows() {
    return std::make_unique<TableRows<Record>>();
}

template <class Record, auto MEMBER>
CellFit ReadMember(std::string_view cell, void* record) {
    return ReadCell(cell, static_cast<Record*>(record)->*MEMBER);
}

// "float" gives "Single"; a type not listed here keeps its declared spelling.
std::string_view ValueTypeName(std::string_view declared) {
    constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"int", "Int32"}, {"float", "Single"}, {"double", "Double"}, {"bool", "Boolean"}, {"std::string", "String"}};
    for (const auto& [type, name] : NAMES) {
        if (type == declared) return name;
    }
    return declared;
}

std::vector<RecordType> DescribeAll() {
    std::vector<RecordType> types;
    // clang-format off
#define TABLE(record) { using Record = record; types.push_back({Record::RECORD, #record, MakeRows<Record>});
// The column joins the record pushed last, so a COLUMN must stand between its own TABLE and
// END_TABLE.
#define COLUMN(type, name) \
    types.back().Columns.push_back({#name, ValueTypeName(#type), ReadMember<Record, &Record::name>});
#define END_TABLE }
#include "data/tables/TableRecords.inc"
    // clang-format on
    return types;
}

} // namespace

std::span<const RecordType> RecordType::All() {
    static const std::vector<RecordType> types = DescribeAll();
    return types;
}

const RecordType* RecordType::Find(std::string_view tableName) {
    for (const RecordType& type : All()) {
        if (type.TableName() == tableName) return &type;
    }
    return nullptr;
}

std::string_view RecordType::TableName() const {
    // Name must begin with the prefix: "TableHeader_AdsInfo" gives "AdsInfo".
    return Name.substr(TableDataManager::HEADER_TOKEN.size());
}
