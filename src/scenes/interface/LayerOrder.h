#pragma once

/// The canvases of the interface, bottom first. The platform's own sheets lie above them all.
struct LayerOrder {
    static constexpr int TAP_FEEDBACK = 5;
    static constexpr int DETAIL = 10;
    static constexpr int SCREEN = 20;
    static constexpr int TUTORIAL = 30;
    static constexpr int CURTAIN = 40;
    static constexpr int POPUPS = 50;
};
