/*
 * Looks sprites up in a JSON index and supplies the one texture that they share. Index and picture
 * load separately, each once, through function statics. The picture is decoded on another thread,
 * and `reading` carries it to the first Picture call, which waits for it.
 */
#include "engine/widgets/Atlas.h"

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/StringMap.h"
#include "engine/render/Texture.h"

namespace {

// `at` throws on a short array, which ReadIndex catches like any other damage.
Vec2 Pair(const nlohmann::json& numbers, size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

/// Nothing when the index cannot be read in full. It then says so once, and the sprites it would have named are not
/// reported one by one as well.
std::optional<StringMap<AtlasSprite>> ReadIndex() {
    const auto file = Assets::Path("sprites/atlas.json");
    StringMap<AtlasSprite> sprites;
    try {
        const auto index = nlohmann::json::parse(std::ifstream(file));
        const Vec2 pixels = Pair(index.at("size"));
        for (const auto& [name, sprite] : index.at("sprites").items()) {
            const Vec2 corner = Pair(sprite.at("rect"));
            // The rect is left, top, width and height in pixels. In an atlas of 1024 by 512, [256,
            // 128, 128, 64] becomes 0.25, 0.25 to 0.375, 0.375.
            sprites[name] = {{corner / pixels, (corner + Pair(sprite.at("rect"), 2)) / pixels},
                             Pair(sprite.at("size")),
                             {Pair(sprite.at("border")), Pair(sprite.at("border"), 2)}};
        }
    } catch (const nlohmann::json::exception&) {
        // A file that cannot be opened ends here too, since parsing its empty stream throws.
        Log::Error("{}: missing or damaged", file.string());
        Assets::ReportDamaged("file", "sprites/atlas.json");
        return std::nullopt;
    }
    return sprites;
}

std::unique_ptr<Texture> ReadPicture() {
    auto image = Image::Load(Assets::Path("sprites/atlas.png"));
    return image ? std::make_unique<Texture>(std::move(*image)) : nullptr;
}

std::future<std::unique_ptr<Texture>> reading;

} // namespace

const AtlasSprite* Atlas::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    static const std::optional<StringMap<AtlasSprite>> sprites = ReadIndex();
    if (!sprites) return nullptr;
    // The map is never changed after reading, so the pointer stays good while the static lives.
    if (const auto found = sprites->find(name); found != sprites->end()) return &found->second;
    Assets::ReportMissing("sprite", name);
    return nullptr;
}

void Atlas::StartReading() {
    if (!reading.valid()) reading = std::async(std::launch::async, ReadPicture);
}

const Texture* Atlas::Picture() {
    static const std::unique_ptr<Texture> texture = [] {
        StartReading();
        // `get` empties the future, so it may run only once; the static's initializer sees to
        // that. Without an earlier StartReading, the whole decoding is waited for here.
        std::unique_ptr<Texture> picture = reading.get();
        if (!picture) Assets::ReportDamaged("file", "sprites/atlas.png");
        return picture;
    }();
    return texture.get();
}
