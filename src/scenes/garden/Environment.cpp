#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Sky.h"
#include "scenes/garden/Garden.h"
#include "scenes/garden/Particles.h"
#include "world/environment/BGManager.h"
#include "world/environment/Decorations.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/MaterialManager.h"
#include "world/environment/OrbitLight.h"

namespace {

/// Just before ten, so that a visit opens with the last minute of the dawn sky. 0 is 6:00, and an hour is 15 degrees.
constexpr float STARTING_SUN_ANGLE = 59.4f;
constexpr float SUN_DISTANCE = 50;
/// Off to the left, so that shapes are lit from the side at every hour.
constexpr float SUN_SIDEWAYS = -26;

/// All pale, since the sky's own material does the dimming.
std::vector<AmbientColorByTime> HourlyColors() {
    return {
        {Rgb(0xD4DEFF), 0},  {Rgb(0xD4DEFF), 4},  {Rgb(0xFFDCC8), 6},  {Rgb(0xFFF0DC), 8},  {Rgb(0xFFFCF2), 11},
        {Rgb(0xFFFAEC), 15}, {Rgb(0xFFECCC), 17}, {Rgb(0xFFD8B8), 19}, {Rgb(0xDCDCFF), 21}, {Rgb(0xD4DEFF), 24},
    };
}

Node& AddParticles(Node& parent, std::string name, const ParticleSettings& settings) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<ParticleSystem>().Settings = settings;
    node.SetActive(false);
    return node;
}

void AddSky(Node& area) {
    auto& materials = area.Add<MaterialManager>();
    materials.MainMaterial = Materials::Find(Materials::STANDARD);
    materials.SkyMaterial_Dawn = Materials::Find(Materials::SKY_DAWN);
    materials.SkyMaterial_Day = Materials::Find(Materials::SKY_DAY);
    materials.SkyMaterial_Sunset = Materials::Find(Materials::SKY_SUNSET);
    materials.SkyMaterial_Night = Materials::Find(Materials::SKY_NIGHT);
    materials.LightMapMaterial_Shared = Materials::Find(Materials::SKY_TINT);
    materials.SkyMaterialObjects.emplace_back(area.AddChild("Sky").Add<Sky>().Owner());

    Node& clouds = area.AddChild("Clouds");
    Models::Attach("Clouds", clouds);
    clouds.Add<CloudRotation>().RotSpeed = 0.25f;
}

OrbitLight& AddSun(Node& node) {
    node.SetLocalPosition(Euler(STARTING_SUN_ANGLE, 0, 0) * Vec3(SUN_SIDEWAYS, 0, -SUN_DISTANCE));
    node.LookAt(Vec3(0));
    auto& orbit = node.Add<OrbitLight>();
    orbit.directional = node.Add<Light>();
    return orbit;
}

/// Each twice: thickly around the tree for the close views, and thinly over the island.
void AddDayAndNightLife(Node& area) {
    auto& background = area.Add<BGManager>();
    background.DayOnlyGameObjects = {AddParticles(area, "MeadowDrift", Particles::Drift(7, 1.2f)),
                                     AddParticles(area, "IslandDrift", Particles::Drift(30, 4))};
    background.NightOnlyGameObjects = {AddParticles(area, "MeadowFireflies", Particles::Fireflies(7, 6)),
                                       AddParticles(area, "IslandFireflies", Particles::Fireflies(32, 20))};
}

} // namespace

void BuildEnvironment(Node& area) {
    AddSky(area);
    AddDayAndNightLife(area);

    auto& clock = area.Add<EnvironmentManager>();
    clock.TimeDateSet = HourlyColors();
    clock.SunLight = AddSun(area.AddChild("Sun"));
    clock.DirectionalLight = clock.SunLight->directional;
    clock.effectRain = AddParticles(area, "Rain", Particles::Rain());
    clock.effectSnow = AddParticles(area, "Snow", Particles::Snow());
}
