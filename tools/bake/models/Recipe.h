#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/models/BuiltNode.h"
#include "bake/models/Scope.h"

/// Everything that one model is made from, with its imports, its base and its variant worked in.
struct Recipe {
    std::string Name;
    std::vector<std::filesystem::path> Files; ///< Its own file first, then those it draws on.
    RecipeJson Source;

    /// Throws with the file and the piece at fault.
    BuiltModel Build() const;
};

/// The recipes of all models below a folder. Throws for a file that cannot be parsed, or a name that is used twice.
std::vector<Recipe> LoadRecipes(const std::filesystem::path& folder);

/// `base` with the keys of `over`: "pieces" and "paint" add to the base's, and "with", "parts" and "clips" replace its
/// members one by one.
RecipeJson OverlayRecipe(RecipeJson base, const RecipeJson& over);
