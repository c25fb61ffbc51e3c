/*
 * Carries values between records and a tree of the JSON library, which the header sees only as an
 * untyped node. Writing and reading share one path: a writing `Transfer` first stores its value in
 * the node, then both directions check the node's type and read it back. A failed check throws
 * from `Require` through the record's `Describe` up to `ReadDocument`, which turns it into false.
 */
#include "engine/net/Json.h"

#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::json;

/// No record nests nearly this deep. Refusing deeper text as it is read keeps a small text from costing a tree of
/// millions of values.
constexpr int MAX_NESTING = 64;

// Thrown by `Require` and caught in `ReadDocument`; `TooDeep` never leaves `Parse`.
struct WrongShape {};
struct TooDeep {};

Document& Unwrap(void* node) {
    return *static_cast<Document*>(node);
}

/// The document, or a discarded one when the text is not JSON or nests too deep.
Document Parse(std::string_view text) {
    const auto bound = [](int depth, Document::parse_event_t event, const Document&) {
        const bool opens =
            event == Document::parse_event_t::object_start || event == Document::parse_event_t::array_start;
        // The outermost value opens at depth 0, so 64 levels pass and the 65th is refused. It
        // throws because returning false would only drop that value and read on.
        if (opens && depth >= MAX_NESTING) throw TooDeep();
        return true;
    };
    try {
        return Document::parse(text, bound, false);
    } catch (const TooDeep&) {
        return Document(Document::value_t::discarded);
    }
}

} // namespace

void Json::Require(bool holds) {
    if (!holds) throw WrongShape();
}

std::string Json::WriteDocument(const Visitor& visit, bool indented) {
    Document document;
    Json root(&document, false);
    visit(root);
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw. An
    // indent of -1 writes a single line.
    return document.dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

bool Json::ReadDocument(std::string_view text, const Visitor& visit) {
    Document document = Parse(text);
    // A discarded document is neither an object nor any other type, so the first check on it fails
    // and the reading returns false.
    Json root(&document, true);
    try {
        visit(root);
        return true;
    } catch (const WrongShape&) {
        return false;
    }
}

std::vector<std::string> Json::UnknownNames(std::string_view text, std::string_view known) {
    const Document document = Parse(text);
    const Document names = Parse(known);
    std::vector<std::string> unknown;
    if (!document.is_object() || !names.is_object()) return unknown;
    for (const auto& member : document.items()) {
        if (!names.contains(member.key())) unknown.push_back(member.key());
    }
    return unknown;
}

void Json::Transfer(bool& value) {
    Document& json = Unwrap(node);
    if (!reading) json = value;
    Require(json.is_boolean());
    value = json.get<bool>();
}

void Json::Transfer(std::string& value) {
    Document& json = Unwrap(node);
    if (!reading) json = value;
    Require(json.is_string());
    value = json.get<std::string>();
}

void Json::Transfer(DateTime& value) {
    std::string text = value.ToString("yyyy-MM-ddTHH:mm:ss");
    Transfer(text);
    // Writing ends here, so the caller's value is not replaced by its own text parsed back.
    if (!reading) return;
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    Require(parsed.has_value());
    value = *parsed;
}

int64_t Json::TransferInteger(int64_t value, int64_t min, int64_t max) {
    Document& json = Unwrap(node);
    if (!reading) json = value;
    // A number written with a fraction or an exponent, such as 3.0, is refused even when it is
    // whole.
    Require(json.is_number_integer());
    // Compared before the conversion to signed, which would turn 18446744073709551615 into -1 and
    // let it pass the range check.
    if (json.is_number_unsigned()) Require(json.get<uint64_t>() <= static_cast<uint64_t>(max));
    value = json.get<int64_t>();
    Require(value >= min && value <= max);
    return value;
}

size_t Json::BeginArray(size_t size) {
    Document& json = Unwrap(node);
    // All the elements are made at once, as nulls, so that the nodes `Element` points to do not
    // move while they are filled.
    if (!reading) json = Document::array_t(size);
    Require(json.is_array());
    return json.size();
}

Json Json::Element(size_t index) {
    return {&Unwrap(node)[index], reading};
}

void Json::BeginObject() {
    Document& json = Unwrap(node);
    if (!reading) json = Document::object();
    Require(json.is_object());
}

Json Json::Member(std::string_view name) {
    Document& json = Unwrap(node);
    if (!reading) return {&json[name], reading};
    // `find` adds nothing to the document, as `[]` would. A null node tells the caller to leave
    // its value alone.
    const auto found = json.find(name);
    return {found == json.end() || found->is_null() ? nullptr : &*found, reading};
}

std::vector<std::string> Json::MemberNames() const {
    std::vector<std::string> names;
    // Empty while writing, since `BeginObject` has just replaced the node, so a written map gains
    // no keys.
    for (const auto& member : Unwrap(node).items()) names.push_back(member.key());
    return names;
}
