#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

/// The game's window with its OpenGL ES 3.0 context. There is one at a time, and it handles no events.
class Window {
public:
    struct Options {
        std::string Title;
        glm::ivec2 Size{1280, 720};
        /// Draws into memory and needs no display.
        bool Offscreen = false;
    };

    /// Null, after one error line that names what is lacking, when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, which on a dense display are finer than the points that mouse events come in.
    glm::ivec2 Size() const;
    glm::ivec2 SizeInPoints() const;

    /// In points.
    void SetSize(glm::ivec2 size);
    /// Off at first.
    void SetVerticalSync(bool on);
    /// Shows what was drawn. Read the frame back before this, not after.
    void Present();

    SDL_Window* Native() const { return window; }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
