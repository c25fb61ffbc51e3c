/*
 * Parses a table's text into a new container, guided by the column list that RecordType holds for
 * the name. The container reaches the TableData only after the last row, so a bad cell leaves no
 * half-read table registered.
 */
#include "data/tables/StreamComposer.h"

#include <fmt/core.h>

#include "data/tables/RecordType.h"
#include "data/tables/TableData.h"

void StreamComposer::Compose(std::string_view name, std::string_view data, TableData& table, eClassType cType) {
    const RecordType* type = RecordType::Find(name);
    if (!type) return;
    std::unique_ptr<TableContainer> container = type->MakeContainer();
    TableContainer* mother = cType == eClassType::InheritanceMother ? table.Find(type->Id) : nullptr;

    int rowIndex = 0;
    int columnNumber = 0;
    try {
        for (Splitter rows(data, TOKEN_ROW_VALUE); const auto row = rows.Next(); ++rowIndex) {
            // An empty row is skipped but still counted, so the reported row is its position in
            // the text, from 0. Columns count from 1.
            if (row->empty()) continue;
            Splitter cells(*row, TOKEN_COLUM_VALUE);
            void* record = container->AppendRow();
            columnNumber = 0;
            // Cells are matched to columns by position alone, and those beyond the last column are
            // ignored.
            for (const RecordColumn& column : type->Columns) {
                ++columnNumber;
                const std::optional<std::string_view> cell = cells.Next();
                if (!cell) throw std::runtime_error("the row has too few cells");
                ConvertStringToTypeInstance(column, *cell, record);
            }
            // The ID is read from the row itself, so the cells must be filled in first.
            container->KeyLastRow();
            if (mother) container->MergeLastRowInto(*mother);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Error file: {}, columnCount: {}, currentRow: {}, currentColumn: {}, {}",
                                             type->Name, type->Columns.size(), rowIndex, columnNumber, error.what()));
    }
    table.AddContainer(name, std::move(container), *type);
}

void StreamComposer::ConvertStringToTypeInstance(const RecordColumn& column, std::string_view data, void* record) {
    if (column.Read(data, record) == CellFit::Unreadable) {
        throw std::runtime_error(fmt::format("{} : empty table column", column.TypeName));
    }
}
