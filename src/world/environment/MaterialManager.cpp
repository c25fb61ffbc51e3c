/*
 * Applies the clock's hour and colours to materials that objects share, so that one call changes
 * them all. OnAwake shows a copy of the day sky. After that the hour picks a sky for the listed
 * nodes, the tint goes to the light map material, and the lighting factor goes to the main
 * material.
 */
#include "world/environment/MaterialManager.h"

#include "engine/core/Time.h"
#include "engine/render/Drawable.h"

void MaterialManager::OnAwake() {
    Instance = this;
    if (SkyMaterial_Day) SkyMaterial_Shared = SkyMaterial_Day->Copy();
    ShowSky(SkyMaterial_Shared);
    CoolTimeForChangeSky = Time::Now();
}

Color MaterialManager::ConvertEnumToColor(eUnitColor color) {
    switch (color) {
        case eUnitColor::None: return {0, 0, 0, 0};
        case eUnitColor::Red: return {1, 0.349f, 0.349f, 1};
        case eUnitColor::Orange: return {1, 0.647f, 0.38f, 1};
        case eUnitColor::Yellow: return {0.996f, 0.89f, 0.352f, 1};
        case eUnitColor::Lime: return {0.8f, 0.964f, 0.38f, 1};
        case eUnitColor::Green: return {0.454f, 0.937f, 0.482f, 1};
        case eUnitColor::Emerald: return {0.219f, 0.982f, 0.78f, 1};
        case eUnitColor::Blue: return {0, 0.807f, 0.996f, 1};
        case eUnitColor::Marine: return {0.25f, 0.34f, 0.77f, 1};
        case eUnitColor::Purple: return {0.804f, 0.482f, 1, 1};
        case eUnitColor::Magenta: return {0.98f, 0.43f, 0.98f, 1};
        case eUnitColor::Black: return {0.1f, 0.1f, 0.1f, 1};
        case eUnitColor::White: return {1, 1, 1, 1};
        case eUnitColor::Gray: return {0.5f, 0.5f, 0.5f, 1};
        // Reserved and Transparent have no case of their own and end up here, in dark red.
        default: return {0.3f, 0, 0, 1};
    }
}

void MaterialManager::ChangeSkyColor(Color color, bool isForce) {
    const bool isTooSoon = Time::Now() - CoolTimeForChangeSky < MinTimeForChangeSky;
    if (!isForce && (isTooSoon || color == PrevSkyColor)) return;
    if (LightMapMaterial_Shared) LightMapMaterial_Shared->SetColor("_Color", color);
}

void MaterialManager::ChangeSkyMaterial(int hour) {
    // The exchange stores the new hour and returns the old one, so a repeated hour changes
    // nothing. The field starts at 12, so a first call at noon leaves the copied day sky in place.
    if (std::exchange(PrevHour, hour) == hour) return;
    // Night covers 21 to 5, dawn 6 to 9, day 10 to 17 and sunset 18 to 20.
    if (hour < 6 || hour > 20) {
        ShowSky(SkyMaterial_Night);
    } else if (hour < 10) {
        ShowSky(SkyMaterial_Dawn);
    } else {
        ShowSky(hour < 18 ? SkyMaterial_Day : SkyMaterial_Sunset);
    }
}

void MaterialManager::SetMainMaterialsLightingFactor(float value) {
    if (MainMaterial) MainMaterial->SetFloat("_Lighting", value);
}

void MaterialManager::ShowSky(const std::shared_ptr<Material>& sky) {
    for (Node* node : SkyMaterialObjects) {
        // Empty handles and nodes without a Drawable are passed over.
        if (auto* drawable = node ? node->Get<Drawable>() : nullptr) drawable->SetSharedMaterial(sky);
    }
}
