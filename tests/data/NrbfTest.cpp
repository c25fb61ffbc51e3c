/*
 * Holds the reader and writer of the binary save format against streams assembled from small
 * pieces. Field turns codes, numbers, texts and nested lists into bytes, and Stream puts a header
 * and an end around them. Well-formed streams must yield the same values however they are
 * arranged, and malformed ones must end in an NrbfError that tells the trouble.
 */
#include <gmock/gmock.h>

#include "data/format/Nrbf.h"
#include "data/save/SaveFormat.h"
#include "data/save/TableFileInfo.h"
#include "data/tables/Packer.h"

// These streams are put together by hand from the published layout, so that the reader is held to more than our writer.

namespace {

using namespace testing;
using enum NrbfRecord;

/// One field of a stream: a code is a byte, a number has 32 bits and a text is prefixed by its length.
struct Field {
    // The constraint keeps codes to one byte; a plain int takes the constructor below and becomes
    // four.
    template <class Code>
    requires std::is_enum_v<Code> Field(Code code) : Data{static_cast<uint8_t>(code)} {}
    Field(int number) {
        // The lowest byte comes first: 3500 is 0x0DAC and gives AC 0D 00 00.
        for (int shift : {0, 8, 16, 24}) Data.push_back(static_cast<uint8_t>(number >> shift));
    }
    // The length takes a single byte, which is right for texts of up to 127 bytes; longer ones
    // would need a second.
    Field(const char* text) : Data(text, text + std::strlen(text)) { Data.insert(Data.begin(), Data.size()); }
    // Nesting only groups: the inner bytes are joined without a mark between them.
    Field(std::initializer_list<Field> fields) {
        for (const Field& field : fields) Data.insert(Data.end(), field.Data.begin(), field.Data.end());
    }

    Bytes Data;
};

// std::byte is an enum, so the value takes the constructor for codes and stays one byte.
Field Byte(int value) {
    return static_cast<std::byte>(value);
}

/// Object 1 is the root.
Bytes Stream(const Field& records) {
    return Field{Header, 1, -1, 1, 0, records, End}.Data;
}

constexpr const char* INFO = "GameSystem.SerializationData.TableFileInfo";
constexpr const char* REVISION = "<Revision>k__BackingField";
constexpr const char* VERSION = "<LocalizeVersion>k__BackingField";
constexpr auto INT = NrbfPrimitive::Int32;

TEST(NrbfTest, WritesThePublishedLayout) {
    EXPECT_EQ(Packer::WrapTable(Bytes{7, 9}), Stream({PrimitiveArray, 1, 2, NrbfPrimitive::Byte, Byte(7), Byte(9)}));
    EXPECT_EQ(SaveFormat::Write(TableFileInfo{3500, 20}),
              Stream({Library, 2, GameClass::LIBRARY.data(), ClassWithMembersAndTypes, 1, INFO, 2, REVISION, VERSION,
                      NrbfKind::Primitive, NrbfKind::Primitive, INT, INT, 2, 3500, 20}));
}

// The first stream swaps the members and gives no types. The second declares VERSION as an object
// that carries its own type, and puts unknown members around it. Their exact sizes matter, or 3500
// would be read from the wrong place: the 2 by 150 grid has 300 cells, filled by 299 nulls and one
// reference.
TEST(NrbfTest, ReadsMembersByNameAndStepsOverTheRest) {
    // clang-format off
    const Bytes streams[] = {
        Stream({Library, 9, "Other", ClassWithMembers, 1, INFO, 2, VERSION, REVISION, 9, 20, 3500}),
        Stream({Array, 5, Byte(2), 2, 2, 150, NrbfKind::Object, LongNullRun, 299, Reference, 5, // Holds itself.
                Library, 9, "Other",
                ClassWithMembersAndTypes, 1, INFO, 5, "grid", VERSION, "letter", "price", REVISION,
                NrbfKind::Object, NrbfKind::Object, NrbfKind::Primitive, NrbfKind::Primitive, NrbfKind::Primitive,
                NrbfPrimitive::Char, NrbfPrimitive::Decimal, INT, 9,
                Reference, 5, TypedPrimitive, INT, 20, Byte(0xC3), Byte(0xA9), "1.5", 3500}),
    };
    // clang-format on
    for (const Bytes& stream : streams) {
        TableFileInfo info;
        SaveFormat::Read(stream, info);
        EXPECT_EQ(info.Revision, 3500);
        EXPECT_EQ(info.LocalizeVersion, 20);
    }
}

// The list's array has four slots, a text, a reference to it and two nulls, but _size is 2, so the
// nulls are not elements. The map has no member for its pairs, which must read as empty and not as
// an error.
TEST(NrbfTest, ReadsAnotherWritersListsAndMaps) {
    // clang-format off
    const Bytes list = Stream({
        SystemClassWithMembersAndTypes, 1, "System.Collections.Generic.List`1[[System.String, core, Version=2.0]]",
        2, "_size", "_items", NrbfKind::Primitive, NrbfKind::StringArray, INT, 2, Reference, 2,
        StringArray, 2, 4, String, 3, "twice", Reference, 3, ShortNullRun, Byte(2)});
    const Bytes emptyMap = Stream({
        SystemClassWithMembersAndTypes, 1, "System.Collections.Generic.Dictionary`2[[System.String, a],[System.Byte[], a]]",
        2, "Comparer", "HashSize", NrbfKind::Object, NrbfKind::Primitive, INT,
        SystemClassWithMembersAndTypes, 2, "System.OrdinalComparer", 0, 0});
    // clang-format on
    EXPECT_THAT(NrbfDeserialize<std::vector<std::string>>(list), ElementsAre("twice", "twice"));
    EXPECT_TRUE(Packer::ReadTablePack(emptyMap).empty());
}

TEST(NrbfTest, RefusesHostileStreams) {
    Field deep{};
    // Builds from the inside out: each array holds the one made before it, so the last, with ID 1,
    // is the root of 2000 levels.
    for (int id = 2000; id > 0; --id) deep = Field{ObjectArray, id, 1, deep};
    // Counts may not exceed what follows or what fits: a run of three nulls overfills an array of
    // two. The text's length is five bytes of 0xFF, each announcing another. The last array is
    // well formed but holds itself, where a table's bytes are wanted.
    const std::pair<Field, const char*> cases[] = {
        {deep, "too deeply"},
        {{PrimitiveArray, 1, INT32_MAX, NrbfPrimitive::Double}, "ends early"},
        {{PrimitiveArray, 1, -1, NrbfPrimitive::Byte}, "negative"},
        {{ObjectArray, 1, INT32_MAX, LongNullRun, INT32_MAX}, "too many values"},
        {{ObjectArray, 1, 2, ShortNullRun, Byte(3)}, "too many nulls"},
        {{Array, 1, Byte(2), 3, INT32_MAX, INT32_MAX, INT32_MAX, NrbfKind::Object}, "too many values"},
        {{SystemClassWithMembers, 1, "Wide", INT32_MAX}, "ends early"},
        {{String, 1, -1, Byte(0xFF)}, "impossible length"},
        {{ClassWithId, 1, 1}, "no class"},
        {{String, 1, "a", String, 1, "b"}, "not unique"},
        {{String, 2, "not the root"}, "missing"},
        {{ObjectArray, 1, 1, Reference, 1}, "wrong kind"},
    };
    for (const auto& hostile : cases) {
        // Matching the message keeps a case from passing because of some other failure.
        EXPECT_THAT([&] { Packer::UnwrapTable(Stream(hostile.first)); },
                    ThrowsMessage<NrbfError>(HasSubstr(hostile.second)));
    }
}

// A stream of little over a megabyte would grow to about a thousand megabytes if each reference
// became a copy, so the reader has to stop it.
TEST(NrbfTest, ManyReferencesToOneLargeObjectDoNotMultiplyIt) {
    constexpr int COPIES = 1000;
    Field references{};
    for (int i = 0; i < COPIES; ++i) references = Field{references, Reference, 3};
    Field megabyte{PrimitiveArray, 3, 1 << 20, NrbfPrimitive::Byte};
    // Appends the array's content as zeros, directly to the bytes.
    megabyte.Data.resize(megabyte.Data.size() + (1 << 20));
    const Bytes stream = Stream({SystemClassWithMembers, 1, "System.Collections.Generic.List`1[[System.Byte[], a]]", 2,
                                 "_size", "_items", COPIES, ObjectArray, 2, COPIES, references, megabyte});
    EXPECT_THAT([&] { NrbfDeserialize<std::vector<Bytes>>(stream); }, ThrowsMessage<NrbfError>(HasSubstr("too many")));
}

} // namespace
