/*
 * Draws a frame in a fixed order and reads finished pixels back. `Draw` clears the window to the
 * border colour, prepares the overlay's portraits, sends the world through the camera's effects
 * into the picture, and lays the overlay on top. The passes live as long as the renderer and share
 * one set of meshes and inputs.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/View.h"
#include "engine/render/gl/WorldPass.h"

namespace {

/// What the window shows around the picture when its shape is not one the game is laid out for.
const Color BORDER = Rgb(0x101214);

/// From the top left, with alpha full.
Image ReadPixels(const PixelRect& area) {
    const glm::ivec2 size = area.Size;
    const int pitch = size.x * 4;
    Image image{size.x, size.y, std::vector<std::uint8_t>(static_cast<size_t>(pitch) * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(area.Min.x, area.Min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());

    const auto row = [&](int y) { return image.Pixels.begin() + y * pitch; };
    // OpenGL delivers the bottom row first, so rows trade places around the middle; with an odd
    // height the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (size_t alpha = 3; alpha < image.Pixels.size(); alpha += 4) image.Pixels[alpha] = 255;
    return image;
}

} // namespace

// Members are built in this order, and `World` is given `Meshes` and `Inputs`, so they must stay
// above it.
struct Renderer::Passes {
    SharedInputs Inputs;
    MeshPass Meshes;
    WorldPass World{Meshes, Inputs};
    PostPass Post;
    OverlayPass Interface;
};

Renderer::Renderer(Window& window) : window(window), passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() {
    // Left to the member's own destruction, the passes would go only after `ForgetAll`.
    passes.reset();
    GlObject::ForgetAll();
}

std::unique_ptr<Renderer> Renderer::Create(Window& window) {
    try {
        // `make_unique` cannot reach the private constructor. Exceptions other than
        // `runtime_error` pass through to the caller.
        return std::unique_ptr<Renderer>(new Renderer(window));
    } catch (const std::runtime_error& complaint) {
        Log::Error("The OpenGL ES driver rejects a shader: {}", complaint.what());
        return nullptr;
    }
}

void Renderer::Draw(const Overlay& overlay) {
    Gl::Stats = {};
    const PixelRect picture = Screen::Fit(window.Size());
    Gl::BindWindow({{0, 0}, window.Size()});
    Gl::Clear(BORDER);
    passes->Interface.DrawPortraits(overlay, passes->Meshes, passes->Inputs);
    if (const Camera* camera = Camera::Main) {
        passes->Post.Draw(passes->World.Draw(*camera), *camera, picture);
    } else {
        Gl::BindWindow(picture);
        // `glClear` ignores the viewport; only the scissor keeps the black off the border.
        glEnable(GL_SCISSOR_TEST);
        glScissor(picture.Min.x, picture.Min.y, picture.Size.x, picture.Size.y);
        Gl::Clear(Rgb(0x000000));
        glDisable(GL_SCISSOR_TEST);
    }
    passes->Interface.Draw(overlay, picture.Min);
    // Copied before `DrawOnTop`, whose drawing is therefore not counted.
    stats = Gl::Stats;

    if (!DrawOnTop) return;
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    DrawOnTop(window);
}

Image Renderer::ReadBack() const {
    return ReadPixels(Screen::Fit(window.Size()));
}

Image Renderer::ReadBackWindow() const {
    return ReadPixels({{0, 0}, window.Size()});
}
