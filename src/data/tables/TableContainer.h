#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/StringMap.h"

/// The rows of one table, in file order and by key, whatever their record type.
class TableContainer {
public:
    virtual ~TableContainer() = default;

    /// Null for an unknown key, or one of the wrong type.
    void* Find(int key) { return Find(byNumber, key); }
    void* Find(std::string_view key) { return Find(byText, key); }

    /// Appends an empty row, to be filled and then keyed.
    virtual void* AppendRow() = 0;
    /// Files the last row under its ID. Throws when that is taken.
    virtual void KeyLastRow() = 0;
    /// Overwrites the row of `other`, a table of the same record type, that has the ID of the last row.
    virtual void MergeLastRowInto(TableContainer& other) const = 0;

protected:
    bool AddKey(int key, size_t index) { return byNumber.emplace(key, index).second; }
    bool AddKey(const std::string& key, size_t index) { return byText.emplace(key, index).second; }
    virtual void* RowAt(size_t index) = 0;

private:
    void* Find(const auto& indexes, auto key) {
        const auto found = indexes.find(key);
        return found == indexes.end() ? nullptr : RowAt(found->second);
    }

    std::unordered_map<int, size_t> byNumber;
    StringMap<size_t> byText;
};

template <class Record>
class TableRows final : public TableContainer {
public:
    void* AppendRow() override { return &Rows.emplace_back(); }
    void KeyLastRow() override {
        if (!AddKey(Rows.back().ID, Rows.size() - 1)) throw std::runtime_error("an earlier row has the same ID");
    }
    void MergeLastRowInto(TableContainer& other) const override {
        if (void* row = other.Find(Rows.back().ID)) *static_cast<Record*>(row) = Rows.back();
    }

    std::vector<Record> Rows;

private:
    void* RowAt(size_t index) override { return &Rows[index]; }
};
