#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Node;
class Overlay;

/// All canvases together: routes touches to them, draws them, and tells what a player would see. Only drawing ever
/// needs the atlas's picture or a glyph.
class Interface {
public:
    /// A label or a control in view. `Place` is a fraction of the window from its top left.
    struct Sighting {
        Node* Owner;
        std::string Text; ///< Without colour tags; for a control, its labels joined by spaces.
        Vec2 Place;
    };

    /// Whether a touch of this frame began on the interface or lies on it, or the wheel turns over it.
    static bool IsPointerOver();
    /// The node whose widget would take a press at these `Screen` pixels, or null.
    static Node* HitTest(Vec2 pixels);

    /// Refills the overlay for the window's size.
    static void Draw(Overlay& overlay);

    /// In drawing order. What is inactive, faded out, clipped or off screen is left out; what is covered is not.
    static std::vector<Sighting> VisibleLabels();
    static std::vector<Sighting> VisibleButtons();
    /// The middle of the part in view of the node's widget, or else of the first widget under it.
    static std::optional<Vec2> PlaceOf(const Node& node);

private:
    friend class Engine;

    /// Follows the window's size and routes this frame's touches, before any other hook.
    static void BeginFrame();
    /// Carries out the layouts that were put off, after all other hooks.
    static void EndFrame();
    static void Reset();
    static void FollowScreen();
};
