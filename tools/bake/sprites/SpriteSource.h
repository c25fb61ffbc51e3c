#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bake/Picture.h"

/// One sprite of an SVG file: a child of its root that has an `id`. It is drawn from (0, 0) to its `data-size`, and
/// sliced by its `data-border`; the root may give both for the whole file. Files whose names begin with "_" hold no
/// sprites: their styles and definitions are seen by all the others.
struct SpriteSource {
    /// Every sprite below a folder, in file order. Throws on a bad file or a name used twice.
    static std::vector<SpriteSource> ReadFolder(const std::filesystem::path& folder);

    /// Clear pixels take the colour of their nearest neighbours, so that filtering leaves no dark fringe.
    Picture Draw(float pixelsPerUnit) const;

    std::string Name;
    std::filesystem::path File;
    glm::vec2 Size{0};
    std::array<float, 4> Border{}; ///< Left, top, right and bottom, in units.
    std::shared_ptr<const std::string> Markup;
};
