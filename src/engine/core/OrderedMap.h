#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A small map that keeps the order of insertion. Lookups are linear; inserting or erasing moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const auto& key) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }
    const Value* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Appends a default value when the key is new.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }
    bool Erase(Key key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};
