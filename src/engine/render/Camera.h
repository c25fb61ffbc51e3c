#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Looks along its node's +z; the node's scale is ignored. Screen positions are in the pixels of `Screen`, from the
/// bottom left.
class Camera : public Component {
public:
    /// The camera that is drawn: the one last enabled, for as long as it stays so.
    static inline Handle<Camera> Main;

    Ray ScreenPointToRay(Vec2 screen) const;
    /// `screen.z` is the distance ahead of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// The result's z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Half the width and height of the view at a distance ahead.
    Vec2 HalfViewAt(float distance) const;

    /// From the bottom of the view to its top, in degrees.
    float FieldOfView = 40;
    bool Orthographic = false;
    /// Half the height of the orthographic view.
    float OrthographicSize = 5;
    float NearClip = 0.1f;
    float FarClip = 700;
    /// Shows where there is no `Sky`.
    Color Background = Rgb(0xE4F5FF);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a camera's node, and while enabled: blurs what is nearer or farther than the focal object.
class DepthOfField : public Component {
public:
    /// With none, `FocalDistance` holds.
    Handle<Node> FocalObject;
    float FocalDistance = 10;
};

/// On a camera's node, and while enabled: a warmer, richer picture with soft highlights and darker corners.
class ToneMapping : public Component {
public:
    float Exposure = 1;
};
