/*
 * Keeps the window, the picture centred in it and the render size in step. SetWindowSize refits
 * the picture and derives the render size from the stored scale, which only SetResolution changes,
 * so rounding does not build up over many resizes.
 */
#include "engine/input/Screen.h"

PixelRect Screen::Fit(glm::ivec2 window) {
    window = glm::max(window, 1);
    const double aspect = static_cast<double>(window.x) / window.y;
    glm::ivec2 fitted = window;
    // A window of 2400 by 1000 gets a picture 2167 wide, with 116 pixels left of it and 117 right.
    if (aspect > WIDEST) fitted.x = static_cast<int>(std::lround(window.y * static_cast<double>(WIDEST)));
    if (aspect < NARROWEST) fitted.y = static_cast<int>(std::lround(window.x / static_cast<double>(NARROWEST)));
    fitted = glm::clamp(fitted, glm::ivec2(1), window);
    return {(window - fitted) / 2, fitted};
}

Vec2 Screen::WindowToPicture(Vec2 place) {
    return (place * Vec2(window) - TopLeft()) / Vec2(picture.Size);
}

Vec2 Screen::PictureToWindow(Vec2 place) {
    return (place * Vec2(picture.Size) + TopLeft()) / Vec2(window);
}

Vec2 Screen::TopLeft() {
    // The picture's Min counts from the bottom, so the border above is what remains of the height.
    return {picture.Min.x, window.y - picture.Min.y - picture.Size.y};
}

void Screen::SetResolution(int width, int height) {
    size = glm::max(glm::ivec2(width, height), 1);
    scale = glm::dvec2(size) / glm::dvec2(picture.Size);
    ++version;
}

void Screen::SetWindowSize(int width, int height) {
    window = glm::max(glm::ivec2(width, height), 1);
    picture = Fit(window);
    size = glm::max(glm::ivec2(glm::round(glm::dvec2(picture.Size) * scale)), 1);
    ++version;
}
