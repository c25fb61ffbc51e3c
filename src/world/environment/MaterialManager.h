#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class Material;

enum class eUnitColor {
    None,
    Red,
    Orange,
    Yellow,
    Lime,
    Green,
    Emerald,
    Blue,
    Marine,
    Purple,
    Magenta,
    Reserved,
    Transparent,
    Black,
    White,
    Gray
};

/// Keeps the sky and the garden's shared material in step with the world clock.
class MaterialManager : public Component {
public:
    static constexpr float MinTimeForChangeSky = 0.2f;
    static inline Handle<MaterialManager> Instance;

    static Color ConvertEnumToColor(eUnitColor color);

    /// Unless forced, ignores pure white and the scene's first moments.
    void ChangeSkyColor(Color color, bool isForce);
    void ChangeSkyMaterial(int hour);
    void SetMainMaterialsLightingFactor(float value);

    std::shared_ptr<Material> MainMaterial;
    std::shared_ptr<Material> SkyMaterial_Dawn;
    std::shared_ptr<Material> SkyMaterial_Day;
    std::shared_ptr<Material> SkyMaterial_Sunset;
    std::shared_ptr<Material> SkyMaterial_Night;
    /// The copy of the day sky that shows until the first change of hour.
    std::shared_ptr<Material> SkyMaterial_Shared;
    /// Receives the sky's tint.
    std::shared_ptr<Material> LightMapMaterial_Shared;
    std::vector<Handle<Node>> SkyMaterialObjects;

protected:
    void OnAwake() override;

private:
    void ShowSky(const std::shared_ptr<Material>& sky);

    double CoolTimeForChangeSky = 0;
    Color PrevSkyColor{1};
    int PrevHour = 12;
};
