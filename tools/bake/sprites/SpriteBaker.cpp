/*
 * Turns a folder of SVG sprites into one PNG atlas with a JSON index, and offers the same sprites
 * singly as sheet cells. Plan only names the inputs, the outputs and a job; the drawing happens
 * when that job runs BakeAtlas. There each sprite is drawn into its own picture, then all are
 * packed, then copied, so that the index can record where each one landed. Sprites, pictures and
 * places are matched by position, so their order must stay the same.
 */
#include "bake/sprites/SpriteBaker.h"

#include <stb/stb_rect_pack.h>

#include <nlohmann/json.hpp>

#include "bake/sprites/SpriteSource.h"

namespace {

/// Sharp up to a window 1620 pixels high; smaller windows use the mipmaps.
constexpr float PIXELS_PER_UNIT = 1.5f;
/// Around each sprite, filled with its edge, so that no mipmap mixes two sprites.
constexpr int MARGIN = 4;
constexpr int MAX_ATLAS_SIZE = 4096;

/// Places the pictures with their margins in the narrowest atlas that is no higher than wide.
std::vector<stbrp_rect> Pack(const std::vector<Picture>& pictures) {
    // Adds a margin on both sides and rounds up to a multiple of 4: a length of 10 becomes 18 and
    // then 20.
    const auto padded = [](int length) { return (length + 3 * MARGIN - 1) / MARGIN * MARGIN; };
    std::vector<stbrp_rect> places(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        places[i].w = padded(pictures[i].Width);
        places[i].h = padded(pictures[i].Height);
    }
    for (int size = 256; size <= MAX_ATLAS_SIZE; size += 256) {
        // With as many nodes as the atlas is wide, the packer need not round widths. A failed try
        // leaves only positions behind, which the next one overwrites.
        std::vector<stbrp_node> nodes(size);
        stbrp_context context;
        stbrp_init_target(&context, size, size, nodes.data(), size);
        if (stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size()))) return places;
    }
    throw std::runtime_error("sprites: they do not fit in one atlas");
}

void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& png,
               const std::filesystem::path& json) {
    const std::vector<SpriteSource> sprites = SpriteSource::ReadFolder(folder);
    std::vector<Picture> pictures(sprites.size());
    const auto errors =
        RunInParallel(sprites.size(), [&](size_t i) { pictures[i] = sprites[i].Draw(PIXELS_PER_UNIT); });
    if (!errors.empty()) throw std::runtime_error(errors.front());

    const std::vector<stbrp_rect> places = Pack(pictures);
    // Starting from the margin keeps the atlas from being 0 by 0 when the folder has no sprites.
    glm::ivec2 size(MARGIN);
    for (const stbrp_rect& place : places) size = glm::max(size, {place.x + place.w, place.y + place.h});

    Picture atlas(size.x, size.y);
    auto index = nlohmann::json::object();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Picture& picture = pictures[i];
        const stbrp_rect& place = places[i];
        for (int y = 0; y < place.h; ++y) {
            for (int x = 0; x < place.w; ++x) {
                // For a picture 10 wide in a place of 20, x from 0 to 3 repeats column 0 and x
                // from 14 to 19 repeats column 9.
                atlas.At(place.x + x, place.y + y) = picture.At(std::clamp(x - MARGIN, 0, picture.Width - 1),
                                                                std::clamp(y - MARGIN, 0, picture.Height - 1));
            }
        }
        index[sprites[i].Name] = {{"rect", {place.x + MARGIN, place.y + MARGIN, picture.Width, picture.Height}},
                                  {"size", {sprites[i].Size.x, sprites[i].Size.y}},
                                  {"border", sprites[i].Border}};
    }
    atlas.SavePng(png);
    WriteFile(json, nlohmann::json{{"size", {size.x, size.y}}, {"sprites", index}}.dump());
}

} // namespace

std::vector<BakeJob> SpriteBaker::Plan(const BakePaths& paths) const {
    const auto folder = paths.Source / Kind();
    const auto png = paths.Out / Kind() / "atlas.png";
    const auto json = paths.Out / Kind() / "atlas.json";
    // The job runs after this call has returned, so it captures its paths by value.
    return {{FindFiles(folder, ".svg"), {png, json}, [=] { BakeAtlas(folder, png, json); }}};
}

std::vector<SheetCell> SpriteBaker::Sheet(const BakePaths& paths, const SheetRequest& request) const {
    std::vector<SheetCell> cells;
    for (const SpriteSource& sprite : SpriteSource::ReadFolder(paths.Source / Kind())) {
        if (!request.Wants(sprite.Name)) continue;
        // The longer side fills the cell: 96 by 48 in a cell of 192 gives a scale of 2.
        const float scale = request.CellSize / std::max(sprite.Size.x, sprite.Size.y);
        cells.push_back({sprite.Name, [sprite, scale] { return sprite.Draw(scale); }});
    }
    return cells;
}
