/*
 * Evaluates the values in a recipe: names, formulas, random picks, colours and lists of them. A
 * Scope holds named values and looks outwards through its enclosing scopes for the rest, and the
 * typed readers pass a value through Resolve and Picked before they interpret it. Fields wraps one
 * JSON object, reads its members through a scope and notes which were asked for. RejectUnread
 * relies on those notes, so it belongs after the last read.
 */
#include "bake/models/Scope.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "bake/models/Formula.h"

namespace {

constexpr int MOST_COUNT = 100000;
constexpr glm::vec3 WARM_LIGHT(1.0f, 0.99f, 0.88f);
constexpr glm::vec3 COOL_DARK(0.08f, 0.10f, 0.22f);

/// The SplitMix64 finaliser.
uint64_t Scramble(uint64_t value) {
    // Neighbouring inputs give unrelated results, which is why plain counters and small salts will
    // do as input.
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

glm::vec3 ParseHexColour(std::string_view text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so an empty text is not indexed. Parsing must reach the end,
    // which refuses "#12G456", where it stops at the G.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::runtime_error(fmt::format("unknown colour \"{}\"", text));
    }
    return glm::vec3(bits >> 16, (bits >> 8) & 255, bits & 255) / 255.0f;
}

} // namespace

std::string ColourText(glm::vec3 colour) {
    // The added half rounds to the nearest byte: 0.5 becomes 128, written 80.
    const glm::ivec3 bytes = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

// Takes no draw from the outer scope, so opening an inner one leaves the outer sequence as it was.
// The outer scope is held by pointer and must outlive this one.
Scope::Scope(const Scope& outer, uint64_t salt) : outer(&outer), seed(Scramble(outer.seed ^ Scramble(salt))) {}

void Scope::Set(const std::string& name, RecipeJson value) {
    // An earlier value of the same name stays in the list, but Find searches from the back and so
    // meets the newest first.
    values.emplace_back(name, std::move(value));
}

void Scope::Define(const RecipeJson& definitions) {
    if (definitions.is_null()) return;
    if (!definitions.is_object()) throw std::runtime_error("expected named values, not " + definitions.dump());
    // Evaluated once, here, so a random pick is settled and later uses of the name agree. A
    // definition can use those set before it.
    for (const auto& [name, value] : definitions.items()) Set(name, Evaluated(value));
}

RecipeJson Scope::Evaluated(const RecipeJson& source) {
    const RecipeJson& value = Picked(source);
    if (value.is_array()) {
        RecipeJson list = RecipeJson::array();
        for (const RecipeJson& item : value) list.push_back(Evaluated(item));
        return list;
    }
    if (!value.is_string()) return value;
    const auto& text = value.get_ref<const std::string&>();
    // A "#" in front or a colon marks a colour, other text is a formula: "bark:0.2" ends up as a
    // hex colour, "2 * 3" as a number.
    if (text.starts_with('#') || text.find(':') != std::string::npos) return ColourText(Colour(value));
    return Number(value);
}

const RecipeJson* Scope::Find(std::string_view name) const {
    for (auto entry = values.rbegin(); entry != values.rend(); ++entry) {
        if (entry->first == name) return &entry->second;
    }
    return outer ? outer->Find(name) : nullptr;
}

const RecipeJson& Scope::Resolve(const RecipeJson& value) const {
    // Looks up one step: if the named value is itself a name, it is not followed further. The
    // result refers into a scope or to `value` itself, so it lasts no longer than they do.
    const RecipeJson* named = value.is_string() ? Find(value.get_ref<const std::string&>()) : nullptr;
    return named ? *named : value;
}

const RecipeJson& Scope::Picked(const RecipeJson& source) {
    const RecipeJson& value = Resolve(source);
    if (!value.is_object() || !value.contains("pick")) return value;
    const RecipeJson& choices = Resolve(value["pick"]);
    if (!choices.is_array() || choices.empty()) throw std::runtime_error("\"pick\" needs a list");
    // A given index takes no random draw. With three choices, a chance of 0.7 gives 2.1 and so the
    // third.
    const float index =
        value.contains("index") ? Number(value["index"]) : Chance() * static_cast<float>(choices.size());
    // Indices wrap round: 7 among three choices picks the second, and so does -1, as the sign is
    // dropped. The choice may be another "pick".
    return Picked(choices[static_cast<size_t>(std::abs(index)) % choices.size()]);
}

float Scope::Chance() {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, so the result can be 0 but never 1. It depends on the seed
    // and the count of draws alone: one draw more or less shifts all later ones in this scope.
    return static_cast<float>(Scramble(seed + ++draws) >> (64 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

float Scope::Number(const RecipeJson& source) {
    const RecipeJson& value = Picked(source);
    if (value.is_number()) return value.get<float>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return EvaluateFormula(value.get_ref<const std::string&>(), *this);
    throw std::runtime_error("expected a number, not " + value.dump());
}

std::vector<float> Scope::Numbers(const RecipeJson& source) {
    const RecipeJson& value = Picked(source);
    // A lone number passes as a list of one, which Vector then spreads over all three axes.
    if (!value.is_array()) return {Number(value)};
    std::vector<float> numbers;
    for (const RecipeJson& item : value) numbers.push_back(Number(item));
    return numbers;
}

glm::vec3 Scope::Vector(const RecipeJson& value) {
    const std::vector<float> numbers = Numbers(value);
    if (numbers.size() == 1) return glm::vec3(numbers[0]);
    if (numbers.size() != 3) throw std::runtime_error("expected three numbers, not " + value.dump());
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec3 Scope::Colour(const RecipeJson& source) {
    const RecipeJson& value = Picked(source);
    if (!value.is_string()) throw std::runtime_error("expected a colour, not " + value.dump());
    const auto& text = value.get_ref<const std::string&>();
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return ParseHexColour(text);
    // What stands before the first colon is a colour in its own right, by name or as hex.
    const glm::vec3 base = Colour(text.substr(0, colon));
    const float amount = glm::clamp(EvaluateFormula(std::string_view(text).substr(colon + 1), *this), -1.0f, 1.0f);
    // An amount of 0.25 goes a quarter of the way to the warm light, -0.25 a quarter of the way to
    // the cool dark.
    return glm::mix(base, amount > 0 ? WARM_LIGHT : COOL_DARK, std::abs(amount));
}

std::vector<glm::vec3> Scope::Gradient(const RecipeJson& source) {
    const RecipeJson& value = Picked(source);
    // An empty list goes to Colour as well, which throws, so a gradient has at least one stop.
    if (!value.is_array() || value.empty()) return {Colour(value)};
    std::vector<glm::vec3> stops;
    for (const RecipeJson& stop : value) stops.push_back(Colour(stop));
    return stops;
}

Fields::Fields(const RecipeJson& object, Scope& scope) : object(object), scope(scope) {
    if (!object.is_object()) throw std::runtime_error("expected an object, not " + object.dump());
}

const RecipeJson& Fields::operator[](const char* key) {
    // Static, so that the reference handed out for a missing key stays valid.
    static const RecipeJson ABSENT;
    const auto member = object.find(key);
    if (member == object.end()) return ABSENT;
    // Marks the key as known to RejectUnread.
    read.insert(member.key());
    return scope.Resolve(*member);
}

float Fields::Number(const char* key, float fallback) {
    return Has(key) ? scope.Number((*this)[key]) : fallback;
}

int Fields::Count(const char* key, int fallback) {
    const float count = std::round(Number(key, static_cast<float>(fallback)));
    // Checked after rounding and before the cast, which is undefined for a float too large for an
    // int: 2.6 counts as 3, and -0.4 as 0.
    if (count < 0 || count > MOST_COUNT) throw std::runtime_error(fmt::format("\"{}\" cannot be {}", key, count));
    return static_cast<int>(count);
}

glm::vec3 Fields::Vector(const char* key, glm::vec3 fallback) {
    return Has(key) ? scope.Vector((*this)[key]) : fallback;
}

std::vector<float> Fields::Numbers(const char* key, size_t least, size_t most) {
    // An absent key gives an empty list whatever `least` says; ReadSpot takes that to mean there
    // is no "on".
    if (!Has(key)) return {};
    std::vector<float> numbers = scope.Numbers((*this)[key]);
    if (numbers.size() < least || numbers.size() > most) {
        throw std::runtime_error(fmt::format("\"{}\" cannot take {} numbers", key, numbers.size()));
    }
    return numbers;
}

std::vector<glm::vec4> Fields::Rows(const char* key, size_t least, size_t most) {
    std::vector<glm::vec4> rows;
    for (const RecipeJson* item : Items(key)) {
        const std::vector<float> numbers = scope.Numbers(*item);
        if (numbers.size() < least || numbers.size() > most) {
            throw std::runtime_error(fmt::format("\"{}\" cannot take {}", key, item->dump()));
        }
        // Writes straight into the new row's components, so `most` must not exceed 4. Those not
        // given stay 0: [1, 2] becomes (1, 2, 0, 0).
        std::ranges::copy(numbers, &rows.emplace_back(0).x);
    }
    return rows;
}

std::vector<const RecipeJson*> Fields::Items(const char* key) {
    const RecipeJson& value = (*this)[key];
    if (value.is_null()) return {};
    if (!value.is_array()) return {&value};
    std::vector<const RecipeJson*> items;
    // The pointers lead into the recipe or a scope, so they must not be kept longer than those.
    for (const RecipeJson& item : value) items.push_back(&scope.Resolve(item));
    return items;
}

std::string Fields::Text(const char* key) {
    const auto member = object.find(key);
    if (member == object.end()) return {};
    read.insert(member.key());
    // Looks at the member itself, not through Resolve, so a text that happens to match a defined
    // name is taken literally.
    if (!member->is_string()) throw std::runtime_error(fmt::format("\"{}\" needs a text", key));
    return member->get<std::string>();
}

void Fields::RejectUnread() const {
    for (auto member = object.begin(); member != object.end(); ++member) {
        // A key that is read only under some condition is refused when that does not hold:
        // ReadCopies, for one, asks for "step" only beside "ring".
        if (!read.contains(member.key())) {
            throw std::runtime_error(fmt::format("\"{}\" means nothing here", member.key()));
        }
    }
}
