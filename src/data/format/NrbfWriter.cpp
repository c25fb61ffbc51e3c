/*
 * Turns an object graph into one binary stream: a header, the records of the objects that are
 * reached, and an end mark. The work runs from a queue that starts with the root. Writing an
 * object puts its values in place, and a value that needs a reference joins the queue and leaves
 * just its number behind, so cycles end and an object shared by reference is written once. Objects
 * and libraries draw their numbers from one counter.
 */
#include <queue>

#include "data/format/NrbfGraph.h"

namespace {

/// Writes a graph breadth first: texts and value types where they are used, all else by reference.
class NrbfWriter {
public:
    explicit NrbfWriter(const NrbfGraph& graph) : graph(graph) {}

    Bytes Write() && {
        Put(NrbfRecord::Header);
        for (int32_t field : {Enqueue(graph.Root), -1, 1, 0}) PutInt(field); // Root, no call headers, version 1.0.
        // PutObject may add to the queue while the front is being written, so the loop ends when
        // no new object turns up.
        for (; !waiting.empty(); waiting.pop()) PutObject(graph.Resolve(waiting.front()), StreamId(waiting.front()));
        Put(NrbfRecord::End);
        return std::move(out);
    }

private:
    using Shape = NrbfObject::Shape;

    void Put(auto code) { out.push_back(static_cast<uint8_t>(code)); }
    void PutBits(uint64_t bits, size_t size) {
        for (size_t i = 0; i < size; ++i) Put(bits >> 8 * i);
    }
    void PutInt(int64_t number) { PutBits(number, 4); }
    void PutBytes(ByteSpan bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

    // The length goes first in groups of seven bits, lowest first, with the top bit set while more
    // follow: 300 becomes AC 02. An empty text is a single zero byte.
    void PutString(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(length | 0x80);
        Put(length);
        PutBytes(AsBytes(text));
    }

    int32_t StreamId(NrbfValue value) const { return streamIds.at(value.ObjectId); }

    // Gives the object's number in the stream. The emplace fails for an object already known, so
    // nothing is numbered or queued twice.
    int32_t Enqueue(NrbfValue value) {
        if (streamIds.emplace(value.ObjectId, nextId).second) {
            ++nextId;
            waiting.push(value);
        }
        return StreamId(value);
    }

    /// A library must be declared before the first record that names it.
    void Declare(std::string_view library) {
        if (library.empty() || !libraryIds.emplace(library, nextId).second) return;
        Put(NrbfRecord::Library);
        PutInt(nextId++);
        PutString(library);
    }

    void PutTypeDetail(const NrbfType& type) {
        if (type.Kind == NrbfKind::Primitive || type.Kind == NrbfKind::PrimitiveArray) Put(type.Primitive);
        if (type.Kind == NrbfKind::SystemClass || type.Kind == NrbfKind::Class) PutString(type.Name);
        // Throws if the library has not been declared, so callers run Declare before they open
        // their record.
        if (type.Kind == NrbfKind::Class) PutInt(libraryIds.at(type.Library));
    }

    void PutClass(const NrbfClass& type, int32_t id) {
        // Classes are told apart by address. The first instance spells out the layout, and later
        // ones name that instance's number instead.
        const auto [first, isNew] = firstInstances.emplace(&type, id);
        if (!isNew) {
            Put(NrbfRecord::ClassWithId);
            PutInt(id);
            return PutInt(first->second);
        }
        Declare(type.Library);
        for (const NrbfClass::Member& member : type.Members) Declare(member.Type.Library);
        Put(type.Library.empty() ? NrbfRecord::SystemClassWithMembersAndTypes : NrbfRecord::ClassWithMembersAndTypes);
        PutInt(id);
        PutString(type.Name);
        PutInt(std::ssize(type.Members));
        // Names, kinds and details form three runs in the same member order, not one group per
        // member.
        for (const NrbfClass::Member& member : type.Members) PutString(member.Name);
        for (const NrbfClass::Member& member : type.Members) Put(member.Type.Kind);
        for (const NrbfClass::Member& member : type.Members) PutTypeDetail(member.Type);
        if (!type.Library.empty()) PutInt(libraryIds.at(type.Library));
    }

    void PutValue(NrbfValue value) {
        if (value.IsNull()) return Put(NrbfRecord::Null);
        if (value.Primitive != NrbfPrimitive::None) return PutBits(value.Bits, NrbfSize(value.Primitive));
        const NrbfObject& object = graph.Resolve(value);
        // The text takes a number but is not entered in streamIds, so a text used twice is written
        // twice.
        if (object.Form == Shape::String) return PutObject(object, nextId++);
        // A negative ID marks an object that nothing refers to.
        if (object.Class && object.Class->IsValueType) return PutObject(object, -nextId++);
        Put(NrbfRecord::Reference);
        PutInt(Enqueue(value));
    }

    void PutObject(const NrbfObject& object, int32_t id) {
        if (object.Form == Shape::String) {
            Put(NrbfRecord::String);
            PutInt(id);
            PutString(AsText(object.Data));
        } else if (object.Form == Shape::Instance) {
            PutClass(*object.Class, id);
        } else if (object.Form == Shape::PrimitiveArray) {
            Put(NrbfRecord::PrimitiveArray);
            PutInt(id);
            // Counts elements, not bytes: 24 bytes of 8-byte numbers give 3.
            PutInt(object.Data.size() / NrbfSize(object.Primitive));
            Put(object.Primitive);
            PutBytes(object.Data);
        } else {
            constexpr uint8_t SINGLE_LAYOUT = 0;
            Declare(object.Element->Library);
            Put(NrbfRecord::Array);
            PutInt(id);
            Put(SINGLE_LAYOUT);
            PutInt(1);
            PutInt(std::ssize(object.Values));
            Put(object.Element->Kind);
            PutTypeDetail(*object.Element);
        }
        // Values carry no names, so those of an instance must follow the order of its class's
        // members.
        for (NrbfValue value : object.Values) PutValue(value);
    }

    const NrbfGraph& graph;
    Bytes out;
    int32_t nextId = 1;
    std::queue<NrbfValue> waiting;
    std::unordered_map<int32_t, int32_t> streamIds;
    std::unordered_map<std::string_view, int32_t> libraryIds;
    std::unordered_map<const NrbfClass*, int32_t> firstInstances;
};

} // namespace

Bytes NrbfGraph::Write() const {
    return NrbfWriter(*this).Write();
}
