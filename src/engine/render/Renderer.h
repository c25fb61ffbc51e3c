#pragma once

#include <functional>
#include <memory>

#include "engine/render/Image.h"

class Overlay;
class Window;

struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws frames into a window, which must outlive it: shadows, the main camera's view at the size of `Screen`, the
/// camera's effects, and the overlay at the picture's own pixels, all into the picture that `Screen` fits in the
/// window; the rest of the window is a plain dark border. It and `Window` are all that needs a GL context.
class Renderer {
public:
    /// Null, after one error line, when the driver rejects a shader.
    static std::unique_ptr<Renderer> Create(Window& window);
    ~Renderer();

    /// With no main camera the overlay is drawn over black.
    void Draw(const Overlay& overlay);
    /// The picture as last drawn, without the border. Call it before `Window::Present`.
    Image ReadBack() const;
    /// The whole window, border and all.
    Image ReadBackWindow() const;
    /// Of the latest frame, shadows and overlay included.
    FrameStats Stats() const { return stats; }

    /// Runs last in each drawn frame, with the window's framebuffer bound to the picture: for a developer overlay's
    /// own GL calls.
    static inline std::function<void(Window&)> DrawOnTop;

private:
    struct Passes;

    explicit Renderer(Window& window);

    Window& window;
    std::unique_ptr<Passes> passes;
    FrameStats stats;
};
