#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Model;
struct AnimationClip;

/// A unit's model while its template is being assembled. Without the model the unit still works, unseen.
struct Figure {
    /// The child that holds the model, so that animating it leaves the unit's own pose alone.
    static constexpr std::string_view NODE = "Model";

    /// Shows the model on a new child of `parent`.
    Figure(Node& parent, std::string_view model, std::string_view nodeName = NODE);

    /// Null when the model has none of that name.
    const AnimationClip* Clip(std::string_view name) const;
    /// Around the model at rest; a small box without one.
    Bounds Extent() const;
    /// Makes the unit selectable, with room to spare for a finger.
    void AddTouchArea(Node& unit) const;
    /// What stands solid in the picture, at rest in the model's space, three corners a triangle: the opaque surfaces
    /// of the pieces that cast shadows, or of those that cast none, such as grass, flowers and pebbles.
    std::vector<Vec3> SolidCorners(bool castingShadows = true) const;
    /// Keeps the close-up camera in front of those corners: a collider on a child of the model's node.
    void AddScenery(std::span<const Vec3> corners) const;

    Node& Root;
    const Model* Source;
};

/// Motions made of scale alone, which suit any model.
struct Squashes {
    /// These two move the child `Figure::NODE`.
    static const AnimationClip& Sprout();
    static const AnimationClip& Pop();
    /// This moves the animator's own node.
    static const AnimationClip& Blink();
};
