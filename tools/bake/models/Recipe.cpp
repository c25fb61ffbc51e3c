/*
 * Reads a folder of JSON recipes and builds models from them. LoadRecipes first parses the whole
 * folder into a RecipeShelf, because files refer to each other by name, then expands each file and
 * splits it into variants. OverlayRecipe does the merging throughout, and what is laid on later
 * wins. Recipe::Build takes the model-wide sections out of the merged source and hands the rest on
 * as the root piece.
 */
#include "bake/models/Recipe.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "bake/Baker.h"
#include "bake/models/Clips.h"
#include "bake/models/Finishing.h"
#include "bake/models/NodeBuilder.h"

namespace fs = std::filesystem;

namespace {

/// Every recipe imports this file.
const std::string PALETTE = "Palette";

// Removes what it returns, so the caller can pass on the remainder. The fallback stands in for a
// missing key, not for a null value.
RecipeJson Take(RecipeJson& object, const char* key, RecipeJson fallback = {}) {
    if (!object.contains(key)) return fallback;
    RecipeJson value = std::move(object[key]);
    object.erase(key);
    return value;
}

// Null becomes an empty list and a lone value a list of one, so "import" can be a single name.
RecipeJson AsList(const RecipeJson& value) {
    if (value.is_null()) return RecipeJson::array();
    return value.is_array() ? value : RecipeJson::array({value});
}

/// The parsed files of a folder, by their names without folder and extension.
class RecipeShelf {
public:
    struct File {
        fs::path Path;
        RecipeJson Source;
    };

    std::map<std::string, File> Files;

    explicit RecipeShelf(const fs::path& folder) {
        for (const fs::path& path : FindFiles(folder, ".json")) {
            try {
                // The last argument lets recipes contain comments.
                RecipeJson source = RecipeJson::parse(ReadFile(path), nullptr, true, true);
                if (!source.is_object()) throw std::runtime_error("a recipe is a JSON object");
                // Names leave out the folder, so files of the same name in two subfolders clash.
                if (!Files.try_emplace(path.stem().string(), path, std::move(source)).second) {
                    throw std::runtime_error("another recipe has the same name");
                }
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
            }
        }
    }

    /// A file with its imports and its base worked in. `chain` holds the files that are waiting for it.
    RecipeJson Expand(const std::string& name, std::vector<fs::path>& used, std::vector<std::string> chain = {}) const {
        const auto file = Files.find(name);
        if (file == Files.end()) throw std::runtime_error(fmt::format("there is no recipe \"{}\"", name));
        // `chain` is passed by value, so it holds just the path down to this file. Two imports may
        // share a library; only a loop is refused.
        if (std::ranges::count(chain, name) > 0) throw std::runtime_error(fmt::format("\"{}\" needs itself", name));
        chain.push_back(name);
        // Added before its imports, so the recipe's own file comes first, as Build expects of
        // Files[0]. A file reached twice is listed twice.
        used.push_back(file->second.Path);

        RecipeJson own = file->second.Source, result = RecipeJson::object();
        RecipeJson imports = AsList(Take(own, "import"));
        // Only the outermost file adds the palette, and puts it first, so that later imports can
        // replace its values.
        if (chain.size() == 1 && name != PALETTE && Files.contains(PALETTE)) imports.insert(imports.begin(), PALETTE);
        for (const RecipeJson& other : imports) {
            RecipeJson library = Expand(other, used, chain);
            // Only "with" and "parts" come from an import; its pieces and other keys are dropped.
            result = OverlayRecipe(result, {{"with", Take(library, "with")}, {"parts", Take(library, "parts")}});
        }
        if (own.contains("extends")) {
            RecipeJson base = Expand(Take(own, "extends"), used, chain);
            // These two concern the base alone. If "abstract" were kept, a recipe that extends an
            // abstract one would yield no model itself.
            base.erase("abstract");
            base.erase("variants");
            result = OverlayRecipe(result, base);
        }
        return OverlayRecipe(result, own);
    }
};

std::vector<Recipe> RecipesOf(const RecipeShelf& shelf, const std::string& name) {
    std::vector<fs::path> files;
    RecipeJson source = shelf.Expand(name, files);
    if (Take(source, "abstract", false).get<bool>()) return {};
    // Without variants there is one model, with the file's name and no changes.
    const RecipeJson variants = Take(source, "variants", {{name, RecipeJson::object()}});
    std::vector<Recipe> recipes;
    for (const auto& [variant, changes] : variants.items()) {
        RecipeJson whole = OverlayRecipe(source, changes);
        // A file without pieces, such as a library of parts, is left out without an error.
        if (whole.contains("pieces")) recipes.push_back({variant, files, std::move(whole)});
    }
    return recipes;
}

} // namespace

RecipeJson OverlayRecipe(RecipeJson base, const RecipeJson& over) {
    for (const auto& [key, value] : over.items()) {
        // Null leaves the base's value alone, so it cannot be used to remove a key.
        if (value.is_null()) continue;
        if (key == "pieces" || key == "paint") {
            // Either side may be a single value or absent: "a" overlaid with "b" gives ["a", "b"].
            RecipeJson list = AsList(base[key]);
            for (const RecipeJson& item : AsList(value)) list.push_back(item);
            base[key] = std::move(list);
        } else if ((key == "with" || key == "parts" || key == "clips") && base.contains(key)) {
            // Members are replaced whole, not merged: {a, b} overlaid with {b, c} keeps a and
            // takes b and c from `over`.
            base[key].update(value);
        } else {
            base[key] = value;
        }
    }
    return base;
}

BuiltModel Recipe::Build() const {
    try {
        // A copy, because Take empties it while Source must stay intact for another build.
        RecipeJson root = Source;
        Scope scope;
        // Comes before all other evaluation, since the remaining sections may use these names.
        scope.Define(Take(root, "with"));
        const RecipeJson parts = Take(root, "parts"), clips = Take(root, "clips", RecipeJson::object());
        const RecipeJson chunks = Take(root, "chunks"), ambient = Take(root, "ambient", RecipeJson::object());
        const float frontYaw = scope.Number(Take(root, "front", 0));

        BuiltModel model{BuildNodes(root, parts, scope), {}, frontYaw};
        model.Root.Name = Name;
        BakeOcclusion(model.Root, Fields(ambient, scope));
        if (!chunks.is_null()) SplitIntoChunks(model.Root, Fields(chunks, scope));
        SeparateShadowCasters(model.Root);
        // Comes last, so the clips are built against the tree as chunking and the separation of
        // shadow casters leave it.
        model.Clips = BuildClips(clips, model.Root, scope);
        return model;
    } catch (const std::exception& error) {
        // The model's name is added only where it differs from the file's, which is the case for
        // variants.
        const std::string variant = Files[0].stem() == Name ? "" : fmt::format(" ({})", Name);
        throw std::runtime_error(fmt::format("{}{}: {}", Files[0].string(), variant, error.what()));
    }
}

std::vector<Recipe> LoadRecipes(const fs::path& folder) {
    const RecipeShelf shelf(folder);
    std::vector<Recipe> recipes;
    std::set<std::string> names;
    for (const auto& [name, file] : shelf.Files) {
        try {
            for (Recipe& recipe : RecipesOf(shelf, name)) {
                // Names must be unique across all files, so a variant can also clash with another
                // file's model.
                if (!names.insert(recipe.Name).second) throw std::runtime_error("a second model named " + recipe.Name);
                recipes.push_back(std::move(recipe));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.Path.string(), error.what()));
        }
    }
    return recipes;
}
