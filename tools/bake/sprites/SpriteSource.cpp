/*
 * Finds the sprites in SVG files and draws them with librsvg. ReadFolder scans the tags by hand,
 * which is enough to find the root's children and their attributes, and gives every sprite of a
 * file the same markup string. Draw wraps that markup in a new document that shows just one
 * element, renders it with cairo, and converts the result to straight alpha before the colours are
 * bled into the clear pixels.
 */
#include "bake/sprites/SpriteSource.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <set>
#include <sstream>

#include "bake/Baker.h"

namespace {

// The number of passes in BleedColors, each of which reaches one pixel further.
constexpr int BLEED_PIXELS = 4;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

/// The opening tags of a document's root and of its children, and the markup between the root's tags.
struct Outline {
    std::string Root;
    std::vector<std::string> Children;
    std::string Content;
};

// Follows the nesting by counting tags. In <svg><g><path/></g></svg> the depth is 1 after svg and
// 2 after g, so g is the only child; the closing svg brings it back to 0 and ends the content.
Outline ReadOutline(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    Outline outline;
    size_t contentStart = 0;
    int depth = 0;
    for (size_t start = text.find('<'), end; start != text.npos; start = text.find('<', end)) {
        // A comment ends only at its own mark, since it may hold whole tags that must not be
        // counted.
        end = text.find(text.compare(start, 4, "<!--") == 0 ? "-->" : ">", start);
        if (end == text.npos) break;
        if (text[start + 1] == '!' || text[start + 1] == '?') continue;
        if (text[start + 1] == '/') {
            if (--depth > 0) continue;
            outline.Content = text.substr(contentStart, start - contentStart);
            return outline;
        }
        if (depth == 0) {
            outline.Root = text.substr(start, end - start);
            contentStart = end + 1;
        } else if (depth == 1) {
            outline.Children.push_back(text.substr(start, end - start));
        }
        if (text[end - 1] != '/') ++depth;
    }
    Fail(file, "a tag is not closed");
}

std::string Attribute(const std::string& tag, const std::string& name) {
    const std::string opening = name + "=\"";
    for (size_t at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1)) {
        // Without the space before it, "id" would also be found at the end of "data-id". A tag
        // begins with "<", so there is always a character to look at.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const size_t start = at + opening.size();
        return tag.substr(start, tag.find('"', start) - start);
    }
    return {};
}

/// A short list repeats: "96" is a square, and the border "24 0" slices left and right only.
template <size_t Count>
std::array<float, Count> Numbers(const std::string& tag, const std::string& root, const std::string& name) {
    const std::string own = Attribute(tag, name);
    std::istringstream stream(own.empty() ? Attribute(root, name) : own);
    std::array<float, Count> numbers{};
    size_t given = 0;
    for (float number; given < Count && stream >> number;) numbers[given++] = number;
    // For "24 0" and four numbers, the third copies the first and the fourth the second. When
    // nothing is given all stay 0, which ReadFolder refuses as a size but takes as no border.
    for (size_t i = given; given > 0 && i < Count; ++i) numbers[i] = numbers[i - given];
    return numbers;
}

void BleedColors(Picture& picture) {
    std::vector<uint8_t> colored(picture.Pixels.size());
    for (size_t i = 0; i < colored.size(); ++i) colored[i] = picture.Pixels[i].a > 0;
    for (int pass = 0; pass < BLEED_PIXELS; ++pass) {
        // Reading from a copy limits a pass to one ring of pixels; otherwise a colour would run
        // along the whole row in the scan direction.
        const std::vector<uint8_t> before = colored;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (before[y * picture.Width + x]) continue;
                for (auto [fromX, fromY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (fromX < 0 || fromY < 0 || fromX >= picture.Width || fromY >= picture.Height) continue;
                    if (!before[fromY * picture.Width + fromX]) continue;
                    // Alpha stays 0, so the pixel remains invisible. Of several coloured
                    // neighbours the last in the list wins.
                    picture.At(x, y) = {glm::vec<3, uint8_t>(picture.At(fromX, fromY)), 0};
                    colored[y * picture.Width + x] = true;
                }
            }
        }
    }
}

Picture::Pixel StraightAlpha(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return Picture::Pixel(0);
    // Cairo stores colours multiplied by alpha; this divides it out again, rounding to nearest.
    // With alpha 128, a stored 64 becomes (16320 + 64) / 128 = 128.
    const auto channel = [&](int shift) { return (((premultiplied >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
    return {channel(16), channel(8), channel(0), alpha};
}

} // namespace

std::vector<SpriteSource> SpriteSource::ReadFolder(const std::filesystem::path& folder) {
    const auto files = FindFiles(folder, ".svg");
    const auto isShared = [](const std::filesystem::path& file) { return file.filename().string().starts_with('_'); };
    std::string shared;
    for (const auto& file : files) {
        // Collected in a pass of its own, so that a sprite sees all shared markup wherever the
        // shared file stands in the order.
        if (isShared(file)) shared += ReadOutline(file).Content;
    }

    std::vector<SpriteSource> sprites;
    std::set<std::string> names;
    for (const auto& file : files) {
        if (isShared(file)) continue;
        const Outline outline = ReadOutline(file);
        // The file's own markup comes first, so that its ids win and the parser's line numbers fit it.
        const auto markup = std::make_shared<const std::string>(outline.Content + shared);
        for (const std::string& tag : outline.Children) {
            const std::string name = Attribute(tag, "id");
            // A child without an id is no sprite, but it stays in the markup, where sprites can
            // refer to it.
            if (name.empty()) continue;
            const auto [width, height] = Numbers<2>(tag, outline.Root, "data-size");
            const auto border = Numbers<4>(tag, outline.Root, "data-border");
            if (width < 1 || height < 1) Fail(file, name + " has no data-size");
            if (border[0] + border[2] > width || border[1] + border[3] > height) {
                Fail(file, name + " is smaller than its data-border");
            }
            // The set spans all files, because the names become the keys of one index.
            if (!names.insert(name).second) Fail(file, name + " is drawn twice");
            sprites.push_back({name, file, {width, height}, border, markup});
        }
    }
    return sprites;
}

Picture SpriteSource::Draw(float pixelsPerUnit) const {
    // A side of 33 units at 1.5 pixels per unit is 49.5 and becomes 50 pixels. The document
    // therefore ignores the aspect ratio and stretches to the rounded size.
    Picture picture(std::lround(Size.x * pixelsPerUnit), std::lround(Size.y * pixelsPerUnit));
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none">)"
                    R"(<defs>{}</defs><use href="#{}"/></svg>)",
                    Size.x, Size.y, *Markup, Name);

    // The surface draws straight into this buffer and does not own it, so the buffer must outlive
    // it. It starts as zeros, which is fully clear.
    std::vector<uint32_t> canvas(picture.Pixels.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                            picture.Width, picture.Height, picture.Width * 4);
    cairo_t* cairo = cairo_create(surface);
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    if (RsvgHandle* svg = rsvg_handle_new_from_data(bytes, document.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(picture.Width), static_cast<double>(picture.Height)};
        rsvg_handle_render_document(svg, cairo, &viewport, &error);
        g_object_unref(svg);
    }
    // Ends all drawing before the canvas is read, and comes before the error check so that a throw
    // leaks neither object.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        Fail(File, reason);
    }

    std::ranges::transform(canvas, picture.Pixels.begin(), StraightAlpha);
    BleedColors(picture);
    return picture;
}
