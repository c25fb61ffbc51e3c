#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The sun, shining along its node's +z. The picture is lit from a more flattering angle than the true one: never
/// from straight above, never from very low, and, once the sun has set, from above again as if by the moon.
class Light : public Component {
public:
    enum class ShadowMode { None, Soft };

    /// The `Intensity` of full daylight.
    static constexpr float DAYLIGHT = 0.6f;
    /// The light last enabled, for as long as it stays so. With none, a white sun without shadows stands in.
    static inline Handle<Light> Sun;

    /// Multiplies the light of the `Sky`, which already dims and tints it for the time of day: keep it pale.
    ::Color Color{1};
    float Intensity = DAYLIGHT;
    ShadowMode Shadows = ShadowMode::Soft;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
