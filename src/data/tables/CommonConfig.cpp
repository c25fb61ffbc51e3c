/*
 * Looks configuration values up by key in the table and converts numbers on each call. The lookups
 * all end in GetValueOrNull, which alone tells a missing row from an empty value.
 */
#include "data/tables/CommonConfig.h"

#include <fmt/core.h>

#include "data/tables/Cell.h"
#include "data/tables/TableDataManager.h"

const std::string& CommonConfig::GetValue(TableEnum_CommonConfig key) {
    return GetValue(Name(key));
}

const std::string& CommonConfig::GetValue(std::string_view key) {
    // Static, because callers get a reference that must outlive this call.
    static const std::string none;
    const std::string* value = GetValueOrNull(key);
    return value ? *value : none;
}

const std::string* CommonConfig::GetValueOrNull(std::string_view key) {
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_CommonConfig>(key);
    return row ? &row->Value : nullptr;
}

std::string_view CommonConfig::Name(TableEnum_CommonConfig key) {
    return EnumName(key);
}

template <class T>
T CommonConfig::GetNumber(std::string_view key) {
    T number = 0;
    const std::string* value = GetValueOrNull(key);
    if (value && ReadCell(*value, number) != CellFit::Exact) {
        throw std::runtime_error(fmt::format("CommonConfig {} is not a number: {}", key, *value));
    }
    return number;
}

// The template's body is visible only here, so a type missing from these three compiles at the
// caller but does not link.
template int CommonConfig::GetNumber(std::string_view);
template float CommonConfig::GetNumber(std::string_view);
template double CommonConfig::GetNumber(std::string_view);
