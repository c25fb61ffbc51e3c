#pragma once

#include "bake/Baker.h"

/// Draws every sprite of the SVG sources and packs them into sprites/atlas.png. sprites/atlas.json gives each name its
/// `rect` in pixels, and its `size` and nine-slice `border` in interface units.
class SpriteBaker : public Baker {
public:
    std::string Kind() const override { return "sprites"; }
    std::vector<BakeJob> Plan(const BakePaths& paths) const override;
    std::vector<SheetCell> Sheet(const BakePaths& paths, const SheetRequest& request) const override;
};
