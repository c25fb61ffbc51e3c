/*
 * Stores and finds a graph's objects by ID, and shortens type and member names for comparison and
 * messages.
 */
#include "data/format/NrbfGraph.h"

#include <algorithm>

NrbfValue NrbfGraph::Add(NrbfObject object) {
    // IDs count up from 1, because 0 marks a null.
    const auto id = static_cast<int32_t>(objects.size() + 1);
    objects.emplace(id, std::move(object));
    return {.ObjectId = id};
}

const NrbfObject& NrbfGraph::Resolve(NrbfValue value) const {
    // Nulls and primitives carry ID 0, which no object has, so they fail here as well.
    const auto found = objects.find(value.ObjectId);
    if (found == objects.end()) throw NrbfError("an object is missing");
    return found->second;
}

// In "Map`2[[Key, library],[Value, library]]" a library runs from a comma that no "[" follows to the next "]".
std::string NrbfBareName(std::string_view typeName) {
    std::string bare;
    bool inLibrary = false;
    for (size_t at = 0; at < typeName.size(); ++at) {
        // "List`1[[System.Int32, mscorlib]]" becomes "List`1[[System.Int32]]": the comma starts
        // the skipping, and the "]" that ends it is kept.
        if (typeName[at] == ',' && !typeName.substr(at + 1).starts_with('[')) inLibrary = true;
        if (typeName[at] == ']') inLibrary = false;
        if (!inLibrary) bare += typeName[at];
    }
    return bare;
}

std::string NrbfMemberName(std::string_view className, std::string_view member) {
    // Generic arguments go first, so that their dots do not count in the next step.
    className = className.substr(0, className.find('`'));
    // Without a separator, `npos + 1` wraps to 0 and the whole name stays.
    className.remove_prefix(std::min(className.size(), className.find_last_of(".+") + 1));
    constexpr std::string_view PROPERTY_END = ">k__BackingField";
    if (member.starts_with('<') && member.ends_with(PROPERTY_END)) {
        member = member.substr(1, member.size() - 1 - PROPERTY_END.size());
    }
    return std::string(className) + '.' + std::string(member);
}
