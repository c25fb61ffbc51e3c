/*
 * Keeps counts in a fixed hash table with linear probing. Add and Count both go through Find; an
 * entry with a count of 0 is free, and none is ever removed, so a search may stop at the first
 * free one.
 */
#include "stress/Tally.h"

#include <fmt/core.h>

#include <map>
#include <string>

/// The entry's place, or the free one that it would take.
size_t Tally::Find(std::string_view kind, std::string_view name) const {
    // Cut as Add cuts it when storing, or a long name would never match its own entry; names alike
    // in their first 95 characters share one count.
    name = name.substr(0, sizeof(Entry::Name) - 1);
    const size_t home = std::hash<std::string_view>()(name);
    for (size_t step = 0; step < entries.size(); ++step) {
        const size_t place = (home + step) % entries.size();
        const Entry& entry = entries[place];
        if (entry.Count == 0 || (kind == entry.Kind.data() && name == entry.Name.data())) return place;
    }
    throw std::length_error("The tally is full.");
}

int Tally::Add(std::string_view kind, std::string_view name) {
    Entry& entry = entries[Find(kind, name)];
    kind.copy(entry.Kind.data(), entry.Kind.size() - 1);
    name.copy(entry.Name.data(), entry.Name.size() - 1);
    return ++entry.Count;
}

int Tally::Count(std::string_view kind, std::string_view name) const {
    return entries[Find(kind, name)].Count;
}

void Tally::Print() const {
    std::map<std::string, std::map<std::string, int>> kinds;
    for (const Entry& entry : entries) {
        if (entry.Count > 0) kinds[entry.Kind.data()][entry.Name.data()] = entry.Count;
    }
    for (const auto& [kind, names] : kinds) {
        fmt::print("{}:", kind);
        for (const auto& [name, count] : names) fmt::print(" {}={};", name, count);
        fmt::print("\n");
    }
}
