#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/format/Bytes.h"

// The object stream published as [MS-NRBF], as plain data. The numbers of these enumerations are the format's.

enum class NrbfRecord : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class NrbfKind : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class NrbfPrimitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// A primitive's size in the stream; 0 for the two whose size varies, and for a number that names none.
constexpr size_t NrbfSize(NrbfPrimitive type) {
    constexpr size_t SIZES[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
    return static_cast<size_t>(type) < std::size(SIZES) ? SIZES[static_cast<size_t>(type)] : 0;
}

struct NrbfError : std::runtime_error {
    explicit NrbfError(const std::string& reason) : std::runtime_error("unreadable object stream: " + reason) {}
};

/// A value outside the range of its type, as a date past the year 9999, in a stream that is whole otherwise. A member
/// that holds one keeps the value that it had before reading, and the stream can still be read.
struct NrbfValueError : NrbfError {
    explicit NrbfValueError(const std::string& reason) : NrbfError(reason), Reason(reason) {}

    std::string Reason;
};

struct NrbfClass;

/// The declared type of a member or of an array's elements.
struct NrbfType {
    NrbfKind Kind = NrbfKind::Object;
    NrbfPrimitive Primitive = NrbfPrimitive::None; ///< Of a primitive, or of the elements of an array of them.
    // Only writing needs the rest.
    std::string Name;
    std::string_view Library;         ///< Empty for the format's own types.
    const NrbfClass* Class = nullptr; ///< Of a class, or of the elements of an array of them.
};

struct NrbfClass {
    struct Member {
        std::string Name;
        NrbfType Type;
    };

    std::string Name;
    std::string_view Library;
    /// Instances are written where they are used instead of being referred to.
    bool IsValueType = false;
    std::vector<Member> Members;
};

/// Null, a primitive, or a reference to an object of the graph.
struct NrbfValue {
    bool IsNull() const { return Primitive == NrbfPrimitive::None && ObjectId == 0; }

    NrbfPrimitive Primitive = NrbfPrimitive::None;
    int32_t ObjectId = 0;
    uint64_t Bits = 0; ///< The primitive's bytes, the first one lowest.
};

struct NrbfObject {
    /// `OtherArray` has several dimensions or does not start at 0; no record holds one.
    enum class Shape { String, Instance, Array, PrimitiveArray, OtherArray };

    Shape Form = Shape::String;
    const NrbfClass* Class = nullptr;              ///< Of an instance.
    const NrbfType* Element = nullptr;             ///< Of an array that is to be written.
    NrbfPrimitive Primitive = NrbfPrimitive::None; ///< Of a primitive array.
    ByteSpan Data;                                 ///< A string's text or a primitive array's elements, borrowed.
    std::vector<NrbfValue> Values;                 ///< An instance's members or an array's elements.
};

/// The objects of one stream. Reading makes nothing but this description, whatever types the stream names, and needs
/// memory and stack only within fixed bounds.
class NrbfGraph {
public:
    /// Throws `NrbfError`. The graph borrows from `stream`. A stream may leave out the types of a class's members;
    /// they then come from `known` and the classes these lead to.
    static NrbfGraph Read(ByteSpan stream, std::span<const NrbfClass* const> known = {});
    Bytes Write() const;

    /// Adds an object under a new ID.
    NrbfValue Add(NrbfObject object);
    /// Throws when the value is null, a primitive or a reference to nothing.
    const NrbfObject& Resolve(NrbfValue value) const;

    NrbfValue Root;

private:
    friend class NrbfReader;

    std::unordered_map<int32_t, NrbfObject> objects;
    std::deque<NrbfClass> classes;
};

/// A type name without the libraries that its generic arguments name, which differ from one writer to the next.
std::string NrbfBareName(std::string_view typeName);

/// A member as a player's log shows it: "UserInfo.AttendanceCheck" for "<AttendanceCheck>k__BackingField" of
/// "GameSystem.SerializationData.UserInfo", "KeyValuePair.value" for "value" of a pair.
std::string NrbfMemberName(std::string_view className, std::string_view member);
