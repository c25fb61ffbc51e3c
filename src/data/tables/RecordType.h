#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/Cell.h"
#include "data/tables/TableContainer.h"
#include "data/tables/TableRecords.h"

struct RecordColumn {
    std::string_view Name;
    std::string_view TypeName;
    /// Stores a cell in this column of a record.
    CellFit (*Read)(std::string_view cell, void* record);
};

/// A table's record struct, described for the code that handles all tables alike. The first column is the ID.
struct RecordType {
    /// In the order of their declaration.
    static std::span<const RecordType> All();
    /// Null when no table has exactly this name.
    static const RecordType* Find(std::string_view tableName);

    /// The name without "TableHeader_".
    std::string_view TableName() const;

    RecordId Id;
    std::string_view Name;
    std::unique_ptr<TableContainer> (*MakeContainer)();
    std::vector<RecordColumn> Columns;
};
