#pragma once

#include <string>

#include "data/tables/Flags_Category.h"
#include "data/tables/TableEnums.h"
#include "engine/core/DateTime.h"

/// Names a record type at run time.
enum class RecordId {
#define TABLE(record) record,
#define COLUMN(type, name)
#define END_TABLE
#include "data/tables/TableRecords.inc"
};

// One plain struct for each table, with a field for each column.
// clang-format off
#define TABLE(record) struct record { static constexpr RecordId RECORD = RecordId::record;
#define COLUMN(type, name) type name{};
#define END_TABLE };
#include "data/tables/TableRecords.inc"
// clang-format on
