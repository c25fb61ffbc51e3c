/*
 * Stores half the screen size and the scale for each axis, which the conversion then uses until
 * Initialize runs again.
 */
#include "ui/main/UIPosConverter.h"

#include "engine/input/Screen.h"

void UIPosConverter::Initialize() {
    const Vec2 size = Screen::Size();
    ScreenHalfW = size.x * 0.5f;
    ScreenHalfH = size.y * 0.5f;
    Ratio_FixedPerNowWidth = ScreenFixedWidth / size.x;
    Ratio_FixedPerNowHeight = ScreenFixedHeight / size.y;
}

Vec2 UIPosConverter::MousePosToUILocalPos(float x, float y) {
    // On a 1280 x 720 screen the scale is 1.5, so (1280, 720) becomes (640 * 1.5, 360 * 1.5) =
    // (960, 540).
    return {(x - ScreenHalfW) * Ratio_FixedPerNowWidth, (y - ScreenHalfH) * Ratio_FixedPerNowHeight};
}
