/*
 * Opens a window and its renderer on demand, draws the interface overlay through them and reads
 * finished pictures back. The captures and `Draw` all go through `Open`, which makes whichever of
 * the two is missing, so a failed attempt is tried again at the next call. The constructor sets
 * `current`, through which the static captures reach the object.
 */
#include "engine/Display.h"

#include "engine/input/Screen.h"
#include "engine/widgets/Interface.h"

Display::Display(Window::Options wanted) : options(std::move(wanted)) {
    current = this;
    Screen::SetWindowSize(options.Size.x, options.Size.y);
}

Display::~Display() {
    current = nullptr;
}

std::optional<Image> Display::Capture() {
    if (!current || !current->Open()) return std::nullopt;
    current->Draw();
    return current->renderer->ReadBack();
}

std::optional<Image> Display::CaptureWindow() {
    if (!current || !current->Open()) return std::nullopt;
    current->Draw();
    return current->renderer->ReadBackWindow();
}

bool Display::Open() {
    if (!window) window = Window::Open(options);
    if (window && !renderer) renderer = Renderer::Create(*window);
    return renderer != nullptr;
}

void Display::Resize(glm::ivec2 size) {
    options.Size = size;
    // A surface in memory keeps the size it was made with, so it is made anew at the next picture.
    if (options.Offscreen) {
        // The renderer was made from the window, so it goes first.
        renderer.reset();
        window.reset();
    } else if (window) {
        window->SetSize(size);
    }
    Screen::SetWindowSize(size.x, size.y);
}

void Display::Draw() {
    if (!Open()) return;
    Interface::Draw(overlay);
    renderer->Draw(overlay);
}
