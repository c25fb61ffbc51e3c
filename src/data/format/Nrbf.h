#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "data/format/NrbfGraph.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

// Maps C++ values to and from an object graph. A record is declared once, by its stored name and members:
//
//     template <>
//     struct Schema<Point> : GameClass {
//         static std::string Name() { return "Geometry.Point"; }
//         static void Members(auto& point, auto&& member) {
//             member("x", point.x);
//             member("y", point.y);
//         }
//     };
//
// `NrbfSerialize` and `NrbfDeserialize` then write and read it. This header is slow to compile: keep it to .cpp files.

static_assert(std::endian::native == std::endian::little, "primitives are copied as they lie in memory");

template <class T>
struct Schema;

/// How a value is stored: its `Type()`, and how to `Write` and `Read` it.
template <class T>
struct Stored;

struct GameClass {
    static constexpr std::string_view LIBRARY = "Skyvine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr bool IS_VALUE_TYPE = false;
};

struct GameStruct : GameClass {
    static constexpr bool IS_VALUE_TYPE = true;
};

struct SystemClass {
    static constexpr std::string_view LIBRARY = "";
    static constexpr bool IS_VALUE_TYPE = false;
};

struct SystemStruct : SystemClass {
    static constexpr bool IS_VALUE_TYPE = true;
};

/// The third argument of `member` for one that a stream may lack.
inline constexpr bool OPTIONAL_MEMBER = true;

/// A graph being turned into values. Many references can lead to one large object, so what is built is rationed too.
class NrbfSource {
public:
    explicit NrbfSource(const NrbfGraph& graph) : graph(graph) {}

    const NrbfObject& Open(NrbfValue value, NrbfObject::Shape form) {
        const NrbfObject& object = graph.Resolve(value);
        if (object.Form != form) throw NrbfError("an object is of the wrong kind");
        const size_t cost = object.Data.size() + object.Values.size() * VALUE_MEMORY;
        if (cost > memoryLeft) throw NrbfError("too many values");
        memoryLeft -= cost;
        return object;
    }
    /// The class that an instance has in the stream.
    std::string_view ClassName(NrbfValue value) const {
        const NrbfClass* type = graph.Resolve(value).Class;
        return type ? std::string_view(type->Name) : std::string_view();
    }
    /// Notes a value that was not taken as it stood, as "UserInfo.AttendanceCheck is not a date ...".
    void Repaired(std::string note) { repairs.push_back(std::move(note)); }
    /// What was repaired, in the order of reading.
    const std::vector<std::string>& Repairs() const { return repairs; }

private:
    static constexpr size_t VALUE_MEMORY = 128;

    const NrbfGraph& graph;
    size_t memoryLeft = 2 * MAX_DATA_BYTES;
    std::vector<std::string> repairs;
};

/// The name of a generic type, such as "List`1[[System.Int32, library]]".
template <class... Arguments>
std::string NrbfGenericName(std::string_view name) {
    constexpr std::string_view SYSTEM = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    std::string full = std::string(name) + '`' + std::to_string(sizeof...(Arguments)) + '[';
    for (const NrbfType& type : {Stored<Arguments>::Type()...}) {
        full += '[' + type.Name + ", " + std::string(type.Library.empty() ? SYSTEM : type.Library) + "],";
    }
    full.back() = ']';
    return full;
}

// Primitives and texts.

template <class T, NrbfPrimitive CODE>
struct StoredPrimitive {
    static constexpr NrbfPrimitive PRIMITIVE = CODE;

    static NrbfType Describe(const char* name) { return {NrbfKind::Primitive, CODE, name}; }
    static NrbfValue Write(NrbfGraph&, T number) {
        NrbfValue value{CODE};
        std::memcpy(&value.Bits, &number, sizeof(T));
        return value;
    }
    static void Read(NrbfSource&, NrbfValue value, T& number) {
        if (value.Primitive != CODE) throw NrbfError("a member is of the wrong type");
        if constexpr (std::same_as<T, bool>) {
            number = value.Bits != 0;
        } else {
            std::memcpy(&number, &value.Bits, sizeof(T));
        }
    }
};

#define STORED_PRIMITIVE(T, code)                                    \
    template <>                                                      \
    struct Stored<T> : StoredPrimitive<T, NrbfPrimitive::code> {     \
        static NrbfType Type() { return Describe("System." #code); } \
    }
STORED_PRIMITIVE(bool, Boolean);
STORED_PRIMITIVE(uint8_t, Byte);
STORED_PRIMITIVE(int16_t, Int16);
STORED_PRIMITIVE(int32_t, Int32);
STORED_PRIMITIVE(int64_t, Int64);
STORED_PRIMITIVE(float, Single);
STORED_PRIMITIVE(double, Double);
#undef STORED_PRIMITIVE

template <>
struct Stored<DateTime> {
    static NrbfType Type() { return {NrbfKind::Primitive, NrbfPrimitive::DateTime, "System.DateTime"}; }
    static NrbfValue Write(NrbfGraph&, DateTime time) {
        return {.Primitive = NrbfPrimitive::DateTime, .Bits = static_cast<uint64_t>(time.Ticks)};
    }
    static void Read(NrbfSource&, NrbfValue value, DateTime& time) {
        if (value.Primitive != NrbfPrimitive::DateTime) throw NrbfError("a member is not a date");
        const auto ticks = static_cast<int64_t>(value.Bits << 2 >> 2); // The top two bits name a time zone.
        if (ticks > DateTime::MAX_TICKS) throw NrbfValueError("is not a date of the years 1 to 9999");
        time.Ticks = ticks;
    }
};

/// A null text reads as an empty one.
template <>
struct Stored<std::string> {
    static NrbfType Type() { return {.Kind = NrbfKind::String, .Name = "System.String"}; }
    static NrbfValue Write(NrbfGraph& graph, const std::string& text) { return graph.Add({.Data = AsBytes(text)}); }
    static void Read(NrbfSource& source, NrbfValue value, std::string& text) {
        text = value.IsNull() ? std::string_view() : AsText(source.Open(value, NrbfObject::Shape::String).Data);
    }
};

// Records.

/// Any type with a `Schema`. Members are read by name: unknown ones are skipped, and missing ones fail.
template <class T>
struct Stored {
    static NrbfClass Describe() {
        NrbfClass type{Schema<T>::Name(), Schema<T>::LIBRARY, Schema<T>::IS_VALUE_TYPE};
        T sample{};
        Schema<T>::Members(std::as_const(sample), [&]<class M>(std::string_view name, const M&, bool = false) {
            type.Members.push_back({std::string(name), Stored<M>::Type()});
        });
        return type;
    }
    static const NrbfClass& Class() {
        static const NrbfClass type = Describe();
        return type;
    }
    static NrbfType Type() {
        const NrbfClass& type = Class();
        return {type.Library.empty() ? NrbfKind::SystemClass : NrbfKind::Class, {}, type.Name, type.Library, &type};
    }
    static bool Matches(const NrbfSource& source, NrbfValue value) {
        static const std::string name = NrbfBareName(Class().Name);
        return source.ClassName(value) == name;
    }
    static NrbfValue Write(NrbfGraph& graph, const T& record) {
        NrbfObject object{NrbfObject::Shape::Instance, &Class()};
        object.Values.reserve(Class().Members.size());
        Schema<T>::Members(record, [&]<class M>(std::string_view, const M& member, bool = false) {
            object.Values.push_back(Stored<M>::Write(graph, member));
        });
        return graph.Add(std::move(object));
    }
    static void Read(NrbfSource& source, NrbfValue value, T& record) {
        if (!Matches(source, value)) throw NrbfError("expected " + NrbfBareName(Class().Name));
        const NrbfObject& object = source.Open(value, NrbfObject::Shape::Instance);
        if constexpr (requires { Schema<T>::OnDeserializing(record); }) Schema<T>::OnDeserializing(record);
        const std::vector<NrbfClass::Member>& present = object.Class->Members;
        Schema<T>::Members(record, [&]<class M>(std::string_view name, M& member, bool isOptional = false) {
            const auto found = std::find_if(present.begin(), present.end(), [&](auto& m) { return m.Name == name; });
            if (found == present.end()) {
                if (!isOptional) throw NrbfError(object.Class->Name + " lacks " + std::string(name));
                return;
            }
            try {
                Stored<M>::Read(source, object.Values[found - present.begin()], member);
            } catch (const NrbfValueError& error) {
                // The record was made new before reading, so the member keeps the value of a new record.
                source.Repaired(NrbfMemberName(Class().Name, name) + ' ' + error.Reason +
                                "; it keeps the value of a new record");
            }
        });
    }
};

/// An enumeration is a value type around its number. It needs a `Schema` derived from this one for its name. A number
/// that names no member is read as it is, and each user of the value decides what it stands for.
struct EnumSchema : GameStruct {
    template <class E>
    static void Members(E& value, auto&& member) {
        int32_t number = ToInt(value);
        member("value__", number);
        if constexpr (!std::is_const_v<E>) value = static_cast<E>(number);
    }
};

/// A record that may be null.
template <class T>
struct Stored<std::optional<T>> {
    static NrbfType Type() { return Stored<T>::Type(); }
    static NrbfValue Write(NrbfGraph& graph, const std::optional<T>& record) {
        return record ? Stored<T>::Write(graph, *record) : NrbfValue();
    }
    static void Read(NrbfSource& source, NrbfValue value, std::optional<T>& record) {
        record.reset();
        if (!value.IsNull()) Stored<T>::Read(source, value, record.emplace());
    }
};

/// A shared record, which is never null.
template <class T>
struct Stored<std::shared_ptr<T>> {
    static NrbfType Type() { return Stored<T>::Type(); }
    static NrbfValue Write(NrbfGraph& graph, const std::shared_ptr<T>& record) {
        if (!record) throw std::invalid_argument("cannot write a null " + Schema<T>::Name());
        return Stored<T>::Write(graph, *record);
    }
    static void Read(NrbfSource& source, NrbfValue value, std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Stored<T>::Read(source, value, *record);
    }
};

// Arrays.

template <class T>
struct StoredArray {
    static constexpr bool IS_PRIMITIVE = std::is_arithmetic_v<T>;

    static NrbfType Type() {
        NrbfType type = Stored<T>::Type();
        if (IS_PRIMITIVE) type.Kind = NrbfKind::PrimitiveArray;
        type.Name += "[]";
        return type;
    }
    static NrbfValue Write(NrbfGraph& graph, std::span<const T> items) {
        static const NrbfType element = Stored<T>::Type();
        NrbfObject object{.Form = FORM, .Element = &element, .Primitive = element.Primitive};
        if constexpr (IS_PRIMITIVE) {
            object.Data = {reinterpret_cast<const uint8_t*>(items.data()), items.size_bytes()};
        } else {
            for (const T& item : items) object.Values.push_back(Stored<T>::Write(graph, item));
        }
        return graph.Add(std::move(object));
    }
    /// Reads the first `count` elements, or all of them.
    static std::vector<T> ReadItems(NrbfSource& source, NrbfValue value, std::optional<size_t> count = {}) {
        const NrbfObject& object = source.Open(value, FORM);
        const size_t length = IS_PRIMITIVE ? object.Data.size() / sizeof(T) : object.Values.size();
        if (count > length) throw NrbfError("a list is longer than its array");
        std::vector<T> items(count.value_or(length));
        if constexpr (IS_PRIMITIVE) {
            if (object.Primitive != Stored<T>::PRIMITIVE) throw NrbfError("an array is of the wrong type");
            std::copy_n(object.Data.data(), items.size() * sizeof(T), reinterpret_cast<uint8_t*>(items.data()));
        } else {
            for (size_t i = 0; i < items.size(); ++i) Stored<T>::Read(source, object.Values[i], items[i]);
        }
        return items;
    }

private:
    static constexpr auto FORM = IS_PRIMITIVE ? NrbfObject::Shape::PrimitiveArray : NrbfObject::Shape::Array;
};

template <class T, size_t LENGTH>
struct Stored<std::array<T, LENGTH>> : StoredArray<T> {
    static void Read(NrbfSource& source, NrbfValue value, std::array<T, LENGTH>& array) {
        const std::vector<T> items = StoredArray<T>::ReadItems(source, value);
        if (items.size() != LENGTH) throw NrbfError("an array does not have " + std::to_string(LENGTH) + " entries");
        std::copy(items.begin(), items.end(), array.begin());
    }
};

/// Bytes are an array, where any other vector is a list.
template <>
struct Stored<Bytes> : StoredArray<uint8_t> {
    static void Read(NrbfSource& source, NrbfValue value, Bytes& bytes) { bytes = ReadItems(source, value); }
};

/// A member that is an array of `T`, held as a place in the graph. It lets a collection choose how much of it to read.
template <class T>
struct NrbfArrayOf {
    NrbfValue Value;
};

template <class T>
struct Stored<NrbfArrayOf<T>> {
    static NrbfType Type() { return StoredArray<T>::Type(); }
    static NrbfValue Write(NrbfGraph&, NrbfArrayOf<T> array) { return array.Value; }
    static void Read(NrbfSource&, NrbfValue value, NrbfArrayOf<T>& array) { array.Value = value; }
};

// The format's own pair, list and map.

template <class K, class V>
struct Schema<std::pair<K, V>> : SystemStruct {
    static std::string Name() { return NrbfGenericName<K, V>("System.Collections.Generic.KeyValuePair"); }
    static void Members(auto& pair, auto&& member) {
        member("key", pair.first);
        member("value", pair.second);
    }
};

template <class T>
struct NrbfList {
    NrbfArrayOf<T> Items; ///< May be longer than the list.
    int32_t Size = 0;
    int32_t Version = 0;
};

template <class T>
struct Schema<NrbfList<T>> : SystemClass {
    static std::string Name() { return NrbfGenericName<T>("System.Collections.Generic.List"); }
    static void Members(auto& list, auto&& member) {
        member("_items", list.Items);
        member("_size", list.Size);
        member("_version", list.Version, OPTIONAL_MEMBER);
    }
};

/// A null list reads as an empty one.
template <class T>
struct Stored<std::vector<T>> {
    static NrbfType Type() { return Stored<NrbfList<T>>::Type(); }
    static NrbfValue Write(NrbfGraph& graph, const std::vector<T>& items) {
        const auto size = static_cast<int32_t>(items.size());
        return Stored<NrbfList<T>>::Write(graph, {{StoredArray<T>::Write(graph, items)}, size, size});
    }
    static void Read(NrbfSource& source, NrbfValue value, std::vector<T>& items) {
        items.clear();
        if (value.IsNull()) return;
        NrbfList<T> list;
        Stored<NrbfList<T>>::Read(source, value, list);
        items = StoredArray<T>::ReadItems(source, list.Items.Value, static_cast<uint32_t>(list.Size));
    }
};

template <class K>
struct NrbfComparer {};

template <class K>
struct Schema<NrbfComparer<K>> : SystemClass {
    static std::string Name() { return NrbfGenericName<K>("System.Collections.Generic.GenericEqualityComparer"); }
    static void Members(auto&, auto&&) {}
};

template <class K, class V>
struct NrbfMap {
    int32_t Version = 0;
    int32_t HashSize = 0;
    NrbfArrayOf<std::pair<K, V>> Pairs;
};

template <class K, class V>
struct Schema<NrbfMap<K, V>> : SystemClass {
    static std::string Name() { return NrbfGenericName<K, V>("System.Collections.Generic.Dictionary"); }
    template <class Map>
    static void Members(Map& map, auto&& member) {
        member("Version", map.Version, OPTIONAL_MEMBER);
        // Only written: other writers choose among several comparers.
        if constexpr (std::is_const_v<Map>) member("Comparer", NrbfComparer<K>());
        member("HashSize", map.HashSize);
        member("KeyValuePairs", map.Pairs, OPTIONAL_MEMBER);
    }
};

/// A map keeps the order of its entries. A null one reads as empty, and a key that comes twice fails.
template <class K, class V>
struct Stored<OrderedMap<K, V>> {
    using Entry = std::pair<K, V>;

    static NrbfType Type() { return Stored<NrbfMap<K, V>>::Type(); }
    static NrbfValue Write(NrbfGraph& graph, const OrderedMap<K, V>& map) {
        const auto size = static_cast<int32_t>(map.size());
        const NrbfValue pairs = StoredArray<Entry>::Write(graph, {map.begin(), map.end()});
        return Stored<NrbfMap<K, V>>::Write(graph, {size, size, {pairs}});
    }
    static void Read(NrbfSource& source, NrbfValue value, OrderedMap<K, V>& map) {
        map.clear();
        NrbfMap<K, V> stored;
        if (!value.IsNull()) Stored<NrbfMap<K, V>>::Read(source, value, stored);
        if (stored.HashSize == 0 && stored.Pairs.Value.IsNull()) return;
        std::vector<Entry> entries = StoredArray<Entry>::ReadItems(source, stored.Pairs.Value);
        if (entries.size() > MAX_ENTRIES) throw NrbfError("a map is too large");
        for (Entry& entry : entries) {
            if (map.Contains(entry.first)) throw NrbfError("a map has a key twice");
            map[entry.first] = std::move(entry.second);
        }
    }

private:
    /// Lookups are linear, so filling a huge map would take minutes.
    static constexpr size_t MAX_ENTRIES = 20'000;
};

// Whole streams.

template <class T>
Bytes NrbfSerialize(const T& root) {
    NrbfGraph graph;
    graph.Root = Stored<T>::Write(graph, root);
    return graph.Write();
}

/// Throws `NrbfError` unless the stream holds a `T`. `Derived` lists the records that may stand in for a base.
/// `repairs`, when given, receives the notes of the values that were not taken as they stood.
template <class T, class... Derived>
T NrbfDeserialize(ByteSpan stream, std::vector<std::string>* repairs = nullptr) {
    const NrbfClass* known[] = {Stored<T>::Type().Class, &Stored<Derived>::Class()...};
    const NrbfGraph graph = NrbfGraph::Read(stream, known);
    NrbfSource source(graph);
    T root{};
    Stored<T>::Read(source, graph.Root, root);
    if (repairs) *repairs = source.Repairs();
    return root;
}
