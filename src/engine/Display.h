#pragma once

#include <memory>
#include <optional>

#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

/// The window with everything that draws into it. It opens when it is first needed, so a run that never asks for a
/// picture needs no graphics at all. There is one at a time.
class Display {
public:
    explicit Display(Window::Options options);
    ~Display();

    /// The scene and the interface as they stand now, at the picture's size and without the border round it. Nothing
    /// when there is no way to draw.
    static std::optional<Image> Capture();
    /// The same with the whole window, border and all.
    static std::optional<Image> CaptureWindow();

    /// False, after one error line, when there is no display or no OpenGL ES 3.
    bool Open();
    /// Only once open.
    Window& GetWindow() const { return *window; }
    /// As a player who drags the window's corner, in pixels; the game lays itself out anew in its next frame.
    void Resize(glm::ivec2 size);
    void Draw();
    /// Of the latest frame drawn.
    FrameStats Stats() const { return renderer ? renderer->Stats() : FrameStats(); }

private:
    static inline Display* current = nullptr;

    Window::Options options;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Overlay overlay;
};
