/*
 * Keeps the live canvases sorted by order and converts between screen pixels and interface units.
 * The height is fixed at 1080 units and the width follows the aspect, so 16:9 gives 1920 by 1080.
 */
#include "engine/widgets/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/render/OverlayRoot.h"

Canvas& Canvas::Create(std::string name, int order, const Template& build) {
    const Node& node = Node::Create(std::move(name), [&](Node& created) {
        // The canvas is added before `build` runs, so the content can already rely on it.
        AddTo(created, order);
        if (build) build(created);
    });
    return *node.Get<Canvas>();
}

Canvas& Canvas::AddTo(Node& node, int order) {
    node.Add<OverlayRoot>();
    Canvas& canvas = node.Add<Canvas>(order);
    canvas.SetSize(ScreenSize());
    return canvas;
}

Vec2 Canvas::ScreenSize() {
    return {HEIGHT * Screen::Aspect(), HEIGHT};
}

Vec2 Canvas::FromScreen(Vec2 pixels) {
    // Units count from the middle of the screen: at 16:9, pixel (0, 0) becomes (-960, -540).
    return (pixels / Screen::Size() - 0.5f) * ScreenSize();
}

Vec2 Canvas::ToScreen(Vec2 units) {
    return (units / ScreenSize() + 0.5f) * Screen::Size();
}

void Canvas::OnEnable() {
    // Among equal orders the canvas enabled last goes on top.
    all.insert(std::ranges::upper_bound(all, order, {}, &Canvas::order), this);
    SetSize(ScreenSize());
}

void Canvas::OnDisable() {
    std::erase(all, this);
}
