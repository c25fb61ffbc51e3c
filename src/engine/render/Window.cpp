#include "engine/render/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/Log.h"

namespace {

constexpr glm::ivec2 SMALLEST_SIZE{480, 270};

/// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

} // namespace

std::unique_ptr<Window> Window::Open(const Options& options) {
    if (options.Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot open a window: no display ({})", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window);
    if (FellBackToNoDisplay()) {
        Log::Error("Cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | (options.Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    result->window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.Size.x, options.Size.y, flags);
    if (result->window) result->context = SDL_GL_CreateContext(result->window);
    if (!result->context) {
        Log::Error("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
        return nullptr;
    }
    if (!options.Offscreen) SDL_SetWindowMinimumSize(result->window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    result->SetVerticalSync(false);
    return result;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void Window::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}
