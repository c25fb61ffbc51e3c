/*
 * Holds the sky's colours and blends from the old to the new ones when the material changes,
 * computing the blend from the clock whenever `Colors` is asked.
 */
#include "engine/render/Sky.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace {

constexpr double FADE_SECONDS = 1.2;
/// A scene's first frames only find out what time it is.
constexpr double SETTLING_SECONDS = 0.3;

// `Of` and `Mix` both walk this table, so a new colour needs only a line here; `Night` is a float
// and handled apart.
constexpr std::pair<std::string_view, Vec3 SkyColors::*> COLORS[] = {
    {"_Top", &SkyColors::Top},           {"_Middle", &SkyColors::Middle},
    {"_Horizon", &SkyColors::Horizon},   {"_Glow", &SkyColors::Glow},
    {"_Cloud", &SkyColors::Cloud},       {"_CloudShade", &SkyColors::CloudShade},
    {"_SkyLight", &SkyColors::SkyLight}, {"_GroundLight", &SkyColors::GroundLight},
    {"_Light", &SkyColors::Light},
};

} // namespace

SkyColors SkyColors::Of(const Material& material) {
    SkyColors colors;
    for (const auto& [name, field] : COLORS) colors.*field = material.GetColor(name);
    colors.Night = material.GetFloat("_Night");
    return colors;
}

SkyColors SkyColors::Mix(const SkyColors& from, const SkyColors& to, float factor) {
    SkyColors colors;
    for (const auto& [name, field] : COLORS) colors.*field = Lerp(from.*field, to.*field, factor);
    colors.Night = Lerp(from.Night, to.Night, factor);
    return colors;
}

void Sky::SetSharedMaterial(std::shared_ptr<Material> shared) {
    if (!shared || shared == SharedMaterial()) return;
    // Taken before the swap, so a change in mid-fade goes on from the colours then showing. An end
    // time of 0 has already passed, which means no fade.
    previous = Colors();
    fadeEnd = Time::SinceSceneLoad() < SETTLING_SECONDS ? 0 : Time::Unscaled() + FADE_SECONDS;
    Drawable::SetSharedMaterial(std::move(shared));
}

SkyColors Sky::Colors() const {
    // The old colours' share: with 0.3 seconds left, 0.25.
    const auto remaining = static_cast<float>((fadeEnd - Time::Unscaled()) / FADE_SECONDS);
    return SkyColors::Mix(SkyColors::Of(*SharedMaterial()), previous, remaining);
}

void Sky::Submit(DrawList& list) const {
    list.Sky = this;
}
