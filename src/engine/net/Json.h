#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"

/// Reads and writes plain records as JSON objects. A record names its members once, for both directions:
///
///     void Describe(Json& json) { json("name", Name)("level", Level); }
///
/// Enumerations travel as integers, and no integer passes through a double. Reading leaves missing and null members
/// at their defaults and skips unknown ones.
class Json {
public:
    /// `indented` is for files that people read.
    template <class Record>
    static std::string Write(Record record, bool indented = false) {
        return WriteDocument([&](Json& root) { root.Transfer(record); }, indented);
    }

    /// False, with the record untouched, unless the text is an object whose members have the record's types.
    template <class Record>
    static bool Read(std::string_view text, Record& record) {
        Record read = record;
        if (!ReadDocument(text, [&](Json& root) { root.Transfer(read); })) return false;
        record = std::move(read);
        return true;
    }

    /// The names of the text's top-level members that the record has no member for, in the text's order.
    template <class Record>
    static std::vector<std::string> UnknownMembers(std::string_view text, Record record) {
        return UnknownNames(text, Write(record));
    }

    template <class Value>
    Json& operator()(std::string_view name, Value& value) {
        if (Json member = Member(name); member.node) member.Transfer(value);
        return *this;
    }

    /// Names the values "1", "2", "3" and on.
    template <class... Values>
    Json& Numbered(Values&... values) {
        int number = 0;
        ((*this)(std::to_string(++number), values), ...);
        return *this;
    }

private:
    using Visitor = std::function<void(Json&)>;

    Json(void* node, bool reading) : node(node), reading(reading) {}

    static std::string WriteDocument(const Visitor& visit, bool indented);
    static bool ReadDocument(std::string_view text, const Visitor& visit);
    static std::vector<std::string> UnknownNames(std::string_view text, std::string_view known);

    void Transfer(bool& value);
    void Transfer(std::string& value);
    void Transfer(DateTime& value);

    template <std::integral Integer>
    void Transfer(Integer& value) {
        using Limits = std::numeric_limits<Integer>;
        value = static_cast<Integer>(TransferInteger(value, Limits::min(), Limits::max()));
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Transfer(Enum& value) {
        int number = static_cast<int>(value);
        Transfer(number);
        value = static_cast<Enum>(number);
    }

    template <class Item>
    void Transfer(std::vector<Item>& items) {
        const size_t count = BeginArray(items.size());
        if (reading) items.assign(count, Item{});
        for (size_t i = 0; i < count; ++i) Element(i).Transfer(items[i]);
    }

    template <class Item, size_t Count>
    void Transfer(std::array<Item, Count>& items) {
        Require(BeginArray(Count) == Count);
        for (size_t i = 0; i < Count; ++i) Element(i).Transfer(items[i]);
    }

    template <class Item>
    void Transfer(std::map<std::string, Item>& items) {
        BeginObject();
        for (const std::string& name : MemberNames()) items.try_emplace(name);
        for (auto& [name, item] : items) (*this)(name, item);
    }

    template <class Record>
    requires requires(Record& record, Json& json) { record.Describe(json); }
    void Transfer(Record& record) {
        BeginObject();
        record.Describe(*this);
    }

    /// Abandons the reading unless it holds.
    static void Require(bool holds);
    int64_t TransferInteger(int64_t value, int64_t min, int64_t max);
    size_t BeginArray(size_t size);
    Json Element(size_t index);
    void BeginObject();
    Json Member(std::string_view name);
    std::vector<std::string> MemberNames() const;

    void* node; // of the JSON library, which stays out of this header
    bool reading;
};
