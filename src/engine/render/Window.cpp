#include "engine/render/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace {

constexpr glm::ivec2 SMALLEST_SIZE{480, 270};

constexpr std::string_view NO_DISPLAY =
    "Cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Which drivers to try when no one chose. Null when there is nothing to try: a Wayland probe would then print a
/// complaint of its own before our line, and the game falling back to a driver that shows nothing would run unseen.
const char* DisplayDrivers() {
    if (IsSet("WAYLAND_DISPLAY")) return "";
    return IsSet("DISPLAY") ? "x11" : nullptr;
}

/// Marks every library loaded so far, the GL driver's among them, to stay until the process ends. The leak checker
/// looks only then, and what a driver unloaded before still held would show as a leak of no known module.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name[0] == '\0') return 0;
            if (void* handle = dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
            return 0;
        },
        nullptr);
#endif
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
/// Read by the leak checker. SDL's session bus connection keeps a buffer that it never frees.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

std::unique_ptr<Window> Window::Open(const Options& options) {
    if (options.Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The environment's SDL_VIDEODRIVER, or the offscreen one, is a choice; otherwise only a real display will do.
    const bool isChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const char* drivers = isChosen ? "" : DisplayDrivers();
    if (!drivers) {
        Log::Error("{}", NO_DISPLAY);
        return nullptr;
    }
    if (*drivers) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (isChosen) {
            Log::Error("Cannot open a window with the video driver {}: {}", SDL_GetHint(SDL_HINT_VIDEODRIVER),
                       SDL_GetError());
        } else {
            const char* display = std::getenv(IsSet("WAYLAND_DISPLAY") ? "WAYLAND_DISPLAY" : "DISPLAY");
            Log::Error("Cannot open a window: the display {} cannot be reached ({})", display, SDL_GetError());
        }
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isChosen && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("{}", NO_DISPLAY);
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
    KeepLibrariesLoaded();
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

void Window::SetSize(glm::ivec2 size) {
    SDL_SetWindowSize(window, size.x, size.y);
}

void Window::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}
