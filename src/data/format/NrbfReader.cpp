/*
 * Turns the bytes of an object stream into a graph in a single forward pass. After the header,
 * each top-level record is read as an object, and the objects nested in its values are read by
 * recursion; all of them land in one table by ID, and values hold only those IDs. The read
 * position and a memory allowance are shared by all steps: every byte is taken through one bounds
 * check, and storage is paid for from the allowance before it is made.
 */
#include <algorithm>
#include <bit>

#include "data/format/NrbfGraph.h"

/// Parses a stream into a graph. Every count in the stream is a claim, checked before anything is made for it.
class NrbfReader {
public:
    NrbfReader(ByteSpan stream, std::span<const NrbfClass* const> knownClasses) : rest(stream) {
        for (const NrbfClass* type : knownClasses) Learn(type);
    }

    // Moves the graph out, so a reader serves for one stream; hence the `&&`.
    NrbfGraph Read() && {
        if (ReadTag() != NrbfRecord::Header) throw NrbfError("no header");
        graph.Root.ObjectId = ReadInt();
        if (graph.Root.IsNull()) throw NrbfError("no root");
        ReadInt(); // The ID of the headers of a remote call.
        const int32_t major = ReadInt();
        if (major != 1 || ReadInt() != 0) throw NrbfError("unknown version");
        // A stream without an end record fails in `Take` when the bytes run out.
        for (NrbfRecord tag; (tag = ReadTag()) != NrbfRecord::End;) ReadObject(tag, 0);
        return std::move(graph);
    }

private:
    using Shape = NrbfObject::Shape;

    static constexpr int MAX_DEPTH = 64;
    static constexpr size_t MAX_RANK = 32;
    static constexpr size_t MAX_MEMORY = 64 << 20;
    static constexpr size_t OBJECT_MEMORY = sizeof(NrbfObject) + 64; // With its entries in the maps.

    void Learn(const NrbfClass* type) {
        // A name already present stops the descent, which also ends the recursion for classes that
        // lead back to themselves.
        if (!type || !known.emplace(NrbfBareName(type->Name), type).second) return;
        for (const NrbfClass::Member& member : type->Members) Learn(member.Type.Class);
    }

    void Spend(size_t count, size_t size) {
        // Dividing avoids the overflow that `count * size` could have. `size` must not be 0.
        if (count > memoryLeft / size) throw NrbfError("too many values");
        memoryLeft -= count * size;
    }

    ByteSpan Take(size_t count) {
        if (count > rest.size()) throw NrbfError("it ends early");
        const ByteSpan taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    // Puts the first byte lowest: 01 02 00 00 gives 0x0201, or 513. `size` may be 0, which gives
    // 0, and at most 8.
    uint64_t ReadBits(size_t size) {
        uint64_t bits = 0;
        int shift = 0;
        for (uint64_t byte : Take(size)) bits |= byte << 8 * shift++;
        return bits;
    }

    uint8_t ReadByte() { return Take(1)[0]; }
    int32_t ReadInt() { return static_cast<int32_t>(ReadBits(4)); }

    size_t ReadCount() {
        const int32_t count = ReadInt();
        if (count < 0) throw NrbfError("a negative count");
        return count;
    }

    // The length comes in groups of 7 bits, lowest first.
    ByteSpan ReadString() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const uint64_t byte = ReadByte();
            length |= (byte & 0x7F) << shift;
            // AC 02 gives 0x2C + (2 << 7) = 300. Five groups can hold 35 bits, so the length is
            // capped where `size_t` is narrower; `Take` then refuses it instead of seeing a
            // wrapped, small number.
            if (byte < 0x80) return Take(std::min<uint64_t>(length, SIZE_MAX));
        }
        throw NrbfError("a text of impossible length");
    }

    /// The next record's tag. Libraries may be declared before any record, and play no part in reading.
    NrbfRecord ReadTag() {
        for (;;) {
            const auto tag = static_cast<NrbfRecord>(ReadByte());
            if (tag != NrbfRecord::Library) return tag;
            ReadInt();
            ReadString();
        }
    }

    NrbfPrimitive ReadPrimitiveType() {
        const auto type = static_cast<NrbfPrimitive>(ReadByte());
        // Size 0 means either an unknown number or one of the two types of varying size, which are
        // let through by name.
        if (NrbfSize(type) == 0 && type != NrbfPrimitive::Char && type != NrbfPrimitive::Decimal) {
            throw NrbfError("an unknown primitive");
        }
        return type;
    }

    // No record holds a character or a decimal, so those are only stepped over.
    NrbfValue ReadPrimitive(NrbfPrimitive type) {
        // A decimal is stored as text with a length in front.
        if (type == NrbfPrimitive::Decimal) ReadString();
        // The leading ones of a UTF-8 lead byte give the character's length: E2 has three, so two
        // more bytes follow. An ASCII byte has none, and the -1 is raised to 0.
        if (type == NrbfPrimitive::Char) Take(std::max(std::countl_one(ReadByte()) - 1, 0));
        return {.Primitive = type, .Bits = ReadBits(NrbfSize(type))};
    }

    /// Reads what follows a type's kind.
    void ReadTypeDetail(NrbfType& type) {
        // The kind was cast from a raw byte, so the default case is what refuses numbers outside
        // the enumeration. Names and library IDs are read only to get past them.
        switch (type.Kind) {
            case NrbfKind::Primitive:
            case NrbfKind::PrimitiveArray: type.Primitive = ReadPrimitiveType(); break;
            case NrbfKind::SystemClass: ReadString(); break;
            case NrbfKind::Class:
                ReadString();
                ReadInt();
                break;
            case NrbfKind::String:
            case NrbfKind::Object:
            case NrbfKind::ObjectArray:
            case NrbfKind::StringArray: break;
            default: throw NrbfError("an unknown kind of type");
        }
    }

    void FillInKnownTypes(NrbfClass& type) const {
        const auto found = known.find(type.Name);
        // Members without a known declaration keep the default kind, `Object`, and are read as
        // tagged records.
        if (found == known.end()) return;
        for (NrbfClass::Member& member : type.Members) {
            for (const NrbfClass::Member& declared : found->second->Members) {
                if (declared.Name == member.Name) member.Type = {declared.Type.Kind, declared.Type.Primitive};
            }
        }
    }

    const NrbfClass* ReadClass(NrbfRecord tag) {
        Spend(1, sizeof(NrbfClass));
        // `classes` is a deque, so pointers that objects hold to earlier classes stay valid as it
        // grows.
        NrbfClass& type = graph.classes.emplace_back();
        type.Name = NrbfBareName(AsText(ReadString()));
        const size_t count = ReadCount();
        // Each member name takes at least its length byte, so a count above the bytes left cannot
        // be true.
        if (count > rest.size()) throw NrbfError("it ends early");
        Spend(count, sizeof(NrbfClass::Member));
        type.Members.resize(count);
        for (NrbfClass::Member& member : type.Members) member.Name = AsText(ReadString());
        if (tag == NrbfRecord::SystemClassWithMembers || tag == NrbfRecord::ClassWithMembers) {
            FillInKnownTypes(type);
        } else {
            // The kinds of all members come first, then the details of all of them, so this takes
            // two passes.
            for (NrbfClass::Member& member : type.Members) member.Type.Kind = static_cast<NrbfKind>(ReadByte());
            for (NrbfClass::Member& member : type.Members) ReadTypeDetail(member.Type);
        }
        // The ID of the library, which the system variants do not have.
        if (tag == NrbfRecord::ClassWithMembers || tag == NrbfRecord::ClassWithMembersAndTypes) ReadInt();
        return &type;
    }

    /// An instance's members, or an array's elements when there is no class.
    void ReadValues(NrbfObject& object, size_t count, int depth) {
        // The full count is paid for up front, since a null run of a few bytes can claim a great
        // many values.
        Spend(count, sizeof(NrbfValue));
        std::vector<NrbfValue>& values = object.Values;
        // Only a first guess: null runs may fill more values than there are bytes left, and the
        // vector then grows.
        values.reserve(std::min(count, rest.size()));
        while (values.size() < count) {
            // The number of values so far is the index of the next member, also after a null run
            // has filled several. Primitive members have no tag before them; everything else does.
            const NrbfType* type = object.Class ? &object.Class->Members[values.size()].Type : nullptr;
            if (type && type->Kind == NrbfKind::Primitive) {
                values.push_back(ReadPrimitive(type->Primitive));
                continue;
            }
            switch (const NrbfRecord tag = ReadTag()) {
                case NrbfRecord::Null: values.emplace_back(); break;
                case NrbfRecord::ShortNullRun:
                case NrbfRecord::LongNullRun: {
                    const size_t run = tag == NrbfRecord::ShortNullRun ? ReadByte() : ReadCount();
                    // With 2 of 5 values read, a run of 4 fails because only 3 are open. The loop
                    // condition keeps the subtraction from wrapping.
                    if (run > count - values.size()) throw NrbfError("too many nulls");
                    values.resize(values.size() + run);
                    break;
                }
                // The target may come later in the stream, so it is not looked up here; `Resolve`
                // does that on use.
                case NrbfRecord::Reference: values.push_back({.ObjectId = ReadInt()}); break;
                case NrbfRecord::TypedPrimitive: values.push_back(ReadPrimitive(ReadPrimitiveType())); break;
                // A nested object is stored in the graph like any other, and its place holds a
                // reference to it.
                default: values.push_back(ReadObject(tag, depth + 1));
            }
        }
    }

    void ReadPrimitives(NrbfObject& object, NrbfPrimitive type, size_t count) {
        object.Form = Shape::PrimitiveArray;
        object.Primitive = type;
        const size_t size = NrbfSize(type);
        // Types of varying size count as one byte each, their least. This check also bounds the
        // product below. No memory is paid for, as the data is borrowed from the stream.
        if (count > rest.size() / std::max<size_t>(size, 1)) throw NrbfError("it ends early");
        object.Data = Take(count * size);
        for (size_t i = 0; size == 0 && i < count; ++i) ReadPrimitive(type);
    }

    void ReadGeneralArray(NrbfObject& object, int depth) {
        constexpr uint8_t FIRST_LAYOUT_WITH_BOUNDS = 3, LAST_LAYOUT = 5;
        const uint8_t layout = ReadByte();
        const size_t rank = ReadCount();
        if (layout > LAST_LAYOUT || rank > MAX_RANK) throw NrbfError("an unknown kind of array");
        uint64_t count = 1;
        // Capping after each step keeps the product within 64 bits. A 70000 by 70000 array is cut
        // from 4.9 billion to 2147483647, which is still too many for the checks that follow, so
        // it is refused.
        for (size_t i = 0; i < rank; ++i) count = std::min<uint64_t>(count * ReadCount(), INT32_MAX);
        bool isPlain = rank == 1;
        // `&=` reads every lower bound even after one was not 0; a short-circuit would leave the
        // rest unread.
        for (size_t i = 0; layout >= FIRST_LAYOUT_WITH_BOUNDS && i < rank; ++i) isPlain &= ReadInt() == 0;

        NrbfType element{static_cast<NrbfKind>(ReadByte())};
        ReadTypeDetail(element);
        if (element.Kind == NrbfKind::Primitive) {
            ReadPrimitives(object, element.Primitive, count);
        } else {
            object.Form = Shape::Array;
            ReadValues(object, count, depth);
        }
        // Comes last because both branches set the form. The elements had to be read in any case
        // to reach the next record.
        if (!isPlain) object.Form = Shape::OtherArray;
    }

    NrbfValue ReadObject(NrbfRecord tag, int depth) {
        // Objects and their values call each other in turn, so this limit bounds the stack.
        if (depth > MAX_DEPTH) throw NrbfError("nested too deeply");
        Spend(1, OBJECT_MEMORY);
        const int32_t id = ReadInt();
        // The entry is made before the contents are read, so an object nested inside cannot take
        // the same ID.
        const auto [entry, isNew] = graph.objects.try_emplace(id);
        if (id == 0 || !isNew) throw NrbfError("an object ID is not unique");
        // Nested objects add to the map, but a rehash leaves references to its elements valid.
        NrbfObject& object = entry->second;

        switch (tag) {
            case NrbfRecord::String: object.Data = ReadString(); break;
            case NrbfRecord::ClassWithId:
            case NrbfRecord::SystemClassWithMembers:
            case NrbfRecord::ClassWithMembers:
            case NrbfRecord::SystemClassWithMembersAndTypes:
            case NrbfRecord::ClassWithMembersAndTypes:
                object.Form = Shape::Instance;
                // The ID is that of an earlier instance, whose class is shared. It may be an
                // enclosing one, as its class is set before its values are read.
                object.Class =
                    tag == NrbfRecord::ClassWithId ? graph.Resolve({.ObjectId = ReadInt()}).Class : ReadClass(tag);
                // Catches an ID that leads to a string, an array or this very instance.
                if (!object.Class) throw NrbfError("an instance has no class");
                ReadValues(object, object.Class->Members.size(), depth);
                break;
            case NrbfRecord::PrimitiveArray: {
                const size_t count = ReadCount();
                ReadPrimitives(object, ReadPrimitiveType(), count);
                break;
            }
            case NrbfRecord::ObjectArray:
            case NrbfRecord::StringArray:
                object.Form = Shape::Array;
                ReadValues(object, ReadCount(), depth);
                break;
            case NrbfRecord::Array: ReadGeneralArray(object, depth); break;
            // Tags that begin no object end up here, such as a null at the top level or a second
            // header.
            default: throw NrbfError("an unexpected record");
        }
        return {.ObjectId = id};
    }

    ByteSpan rest;
    size_t memoryLeft = MAX_MEMORY;
    // Declared classes by bare name, borrowed from the caller. The graph copies kinds from them
    // but keeps no pointer to them.
    std::unordered_map<std::string, const NrbfClass*> known;
    NrbfGraph graph;
};

NrbfGraph NrbfGraph::Read(ByteSpan stream, std::span<const NrbfClass* const> known) {
    if (stream.size() > MAX_DATA_BYTES) throw NrbfError("too large");
    return NrbfReader(stream, known).Read();
}
