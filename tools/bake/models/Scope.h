#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using RecipeJson = nlohmann::ordered_json;

/// "#RRGGBB", as a recipe writes a colour.
std::string ColourText(glm::vec3 colour);

/// The named values and the chance of one piece of a recipe. Names are also looked up in the enclosing scopes. Chance
/// depends only on a piece's place in the recipe, so a bake repeats exactly. Bad values throw.
class Scope {
public:
    Scope() = default;
    Scope(const Scope& outer, uint64_t salt);

    void Set(const std::string& name, RecipeJson value);
    /// Sets each member of an object in turn, working out its formulas now.
    void Define(const RecipeJson& values);
    const RecipeJson* Find(std::string_view name) const;
    /// The value that a name stands for; anything else as it is.
    const RecipeJson& Resolve(const RecipeJson& value) const;
    /// The same, and for {"pick": [...]} one of its choices.
    const RecipeJson& Picked(const RecipeJson& value);

    /// Uniform in [0, 1).
    float Chance();
    float Number(const RecipeJson& value);
    /// A list of numbers, or one number as a list of one.
    std::vector<float> Numbers(const RecipeJson& value);
    /// Three numbers, or one for all three.
    glm::vec3 Vector(const RecipeJson& value);
    /// Display sRGB from "#RRGGBB", a name, either with ":amount" to lighten or darken, or {"pick": [...]}.
    glm::vec3 Colour(const RecipeJson& value);
    /// The stops of a gradient; a single colour is one stop.
    std::vector<glm::vec3> Gradient(const RecipeJson& value);

private:
    RecipeJson Evaluated(const RecipeJson& value);

    const Scope* outer = nullptr;
    std::vector<std::pair<std::string, RecipeJson>> values;
    uint64_t seed = 0;
    uint64_t draws = 0;
};

/// Reads the members of one JSON object through a scope, and remembers which were read so that a misspelt or
/// misplaced key is an error instead of a mystery.
class Fields {
public:
    Fields(const RecipeJson& object, Scope& scope);

    Scope& Names() const { return scope; }
    bool Has(const char* key) const { return object.contains(key); }
    /// The member, with a name replaced by its value; null when absent.
    const RecipeJson& operator[](const char* key);
    float Number(const char* key, float fallback);
    int Count(const char* key, int fallback);
    bool Flag(const char* key, bool fallback = false) { return Number(key, fallback ? 1 : 0) != 0; }
    glm::vec3 Vector(const char* key, glm::vec3 fallback);
    /// A list of `least` to `most` numbers; empty when absent.
    std::vector<float> Numbers(const char* key, size_t least, size_t most = SIZE_MAX);
    /// A list of lists of `least` to `most` numbers, padded with zeros.
    std::vector<glm::vec4> Rows(const char* key, size_t least, size_t most);
    /// The members of a list, or a lone object as a list of one.
    std::vector<const RecipeJson*> Items(const char* key);
    std::string Text(const char* key);

    /// Throws for the first key that nothing has read.
    void RejectUnread() const;

private:
    const RecipeJson& object;
    Scope& scope;
    std::set<std::string_view> read;
};
