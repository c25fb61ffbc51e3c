/*
 * Recomputes a widget's sideways shift after each frame, from its parent's position and its own
 * width.
 */
#include "ui/main/panels/KeepOnScreen.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"

void KeepOnScreen::OnAwake() {
    widget = Owner().Get<Widget>();
}

void KeepOnScreen::OnLateFrame() {
    // On a screen 1000 wide, a parent at 450 and a width of 200 reach 550, which gives a shift of
    // -50.
    const float reach = Owner().Parent()->Position().x + widget->Width() / 2;
    Owner().SetLocalPosition({std::min(Canvas::ScreenSize().x / 2 - reach, 0.0f), 0, 0});
}
