#include "play/GameState.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/text/LocalLanguageManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Interface.h"
#include "flow/camera/CloseUpSight.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/PickingRay.h"
#include "play/Phone.h"
#include "scenes/templates/Figure.h"
#include "ui/main/UI_All.h"
#include "world/characters/HippoAITriger.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/SurfaceInfo.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

using Value = nlohmann::ordered_json;

Value Wallet(const ZQGameManager* game) {
    using enum Enum_ResourceType;
    Value wallet;
    for (Enum_ResourceType resource : {Red, Yellow, Green, Starlight}) {
        wallet[std::string(EnumName(resource))] = game ? game->GetResourceNumber(resource) : 0.0;
    }
    wallet["Gem"] = game ? game->Diamond() : 0;
    return wallet;
}

size_t CountUnits(eUnitType type) {
    return UnitCreator::UnitManager ? UnitCreator::UnitManager->GetKeyList(type).size() : 0;
}

/// Friends whose agent carries them along at this moment, in units a second.
size_t CountWalkingFriends() {
    constexpr float WALKING_PACE = 0.05f;
    if (!UnitCreator::UnitManager) return 0;
    size_t walking = 0;
    for (int index : UnitCreator::UnitManager->GetKeyList(eUnitType::Friends)) {
        const IGUnit* unit = UnitCreator::UnitManager->GetUnit(index);
        const NavAgent* agent = unit ? unit->Owner().Get<NavAgent>() : nullptr;
        if (agent && agent->IsEnabled() && glm::length(agent->Velocity()) > WALKING_PACE) ++walking;
    }
    return walking;
}

/// Half the larger horizontal size of the friend's model at rest, as the unit is scaled; 0 without a model.
float BodyRadius(const IGUnit& unit) {
    const Node* figure = unit.Owner().Find(Figure::NODE);
    const MeshRenderer* renderer = figure ? figure->Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->GetModel()) return 0;
    const Vec3 size = renderer->GetModel()->RestBounds().Size() * figure->WorldScale();
    return std::max(size.x, size.z) / 2;
}

/// The names of the friends whose bodies stand in each other now: their middles on the ground are nearer than 0.7 of
/// their two radii, which leaves room for a tail or an ear to overlap.
Value OverlappingFriends() {
    constexpr float OVERLAP = 0.7f;
    Value pairs = Value::array();
    if (!UnitCreator::UnitManager) return pairs;
    struct Body {
        const std::string* Name;
        Vec2 Middle;
        float Radius;
    };
    std::vector<Body> bodies;
    for (int index : UnitCreator::UnitManager->GetKeyList(eUnitType::Friends)) {
        const IGUnit* unit = UnitCreator::UnitManager->GetUnit(index);
        if (!unit || !unit->Owner().IsActiveInTree()) continue;
        const Vec3 position = unit->Owner().Position();
        bodies.push_back({&unit->Owner().Name, {position.x, position.z}, BodyRadius(*unit)});
    }
    for (auto a = bodies.begin(); a != bodies.end(); ++a) {
        for (auto b = a + 1; b != bodies.end(); ++b) {
            if (glm::distance(a->Middle, b->Middle) < OVERLAP * (a->Radius + b->Radius)) {
                pairs.push_back({*a->Name, *b->Name});
            }
        }
    }
    return pairs;
}

/// The names of the friends that do not sink by day whose feet stand in water now: a pond's, a pool's or the sea's
/// surface lies more than 2 cm above them. A friend in mid-jump over a brook stands in nothing.
Value WadingFriends() {
    constexpr float DEPTH = 0.02f;
    constexpr float ABOVE = 5;
    Value names = Value::array();
    if (!UnitCreator::UnitManager) return names;
    const LayerMask surfaces = Layers::Mask(PickingRay::SELECTABLE_LAYER);
    for (int index : UnitCreator::UnitManager->GetKeyList(eUnitType::Friends)) {
        const IGUnit* unit = UnitCreator::UnitManager->GetUnit(index);
        if (!unit || !unit->Owner().IsActiveInTree() || unit->Owner().Get<HippoAITriger>()) continue;
        const Vec3 feet = unit->Owner().Position();
        // Every hit lets the ray on, past the friends and plants above the water.
        Ray ray{feet + UP * ABOVE, -UP};
        float left = ABOVE - DEPTH;
        while (const std::optional<RayHit> hit = Physics::Raycast(ray, surfaces, left)) {
            const SurfaceInfo* surface = hit->Owner().Get<SurfaceInfo>();
            if (surface && surface->Info == SurfaceInfo::eSurfaceInfo::Water) {
                names.push_back(unit->Owner().Name);
                break;
            }
            ray.Origin = hit->Point + ray.Direction * 0.01f;
            left -= hit->Distance + 0.01f;
        }
    }
    return names;
}

/// Whether the point lies inside: a sphere as a sphere, any other collider by its box.
bool Holds(const Collider& collider, Vec3 point) {
    const Bounds box = collider.WorldBounds();
    if (dynamic_cast<const SphereCollider*>(&collider)) return glm::distance(point, box.Center()) < box.Size().x / 2;
    return point == glm::clamp(point, box.Min, box.Max);
}

/// Around the unit's models that are drawn in the 3D view; empty when none is.
Bounds DrawnBounds(const IGUnit& unit) {
    Bounds bounds;
    for (const MeshRenderer* renderer : unit.Owner().GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled() && !renderer->IsConcealed()) bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

/// Where the ray enters the box, within `length`; none when it misses.
std::optional<float> Entry(const Ray& ray, float length, const Bounds& box) {
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = 1 / ray.Direction[axis];
        float near = (box.Min[axis] - ray.Origin[axis]) * inverse;
        float far = (box.Max[axis] - ray.Origin[axis]) * inverse;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return !box.IsEmpty() && enter <= leave ? std::optional(enter) : std::nullopt;
}

/// Whether the ray meets the front of the scenery within that length: the back of a face is not drawn.
bool MeetsScenery(Ray ray, float length) {
    const LayerMask scenery = Layers::Mask(ZQCameraClicker::SCENERY_LAYER);
    while (const std::optional<RayHit> hit = Physics::Raycast(ray, scenery, length)) {
        if (glm::dot(hit->Normal, ray.Direction) < 0) return true;
        ray.Origin = hit->Point + ray.Direction * 0.01f;
        length -= hit->Distance + 0.01f;
    }
    return false;
}

/// The drawn units that a ray from the camera meets before it reaches the framed one, or that hold the camera, and
/// "Scenery" when the props of the island or of a stage stand in front of it. Rays go to the middle of the unit's model
/// and to four points around it, as the camera sees them. A touch area is wider than its model, so a ray that meets one
/// counts only if it goes on through that model before the framed one.
Value UnitsInTheWay(const Node& framed) {
    std::vector<std::string> names;
    const auto note = [&](const IGUnit& unit) {
        if (&unit.Owner() != &framed && std::ranges::find(names, unit.Owner().Name) == names.end()) {
            names.push_back(unit.Owner().Name);
        }
    };
    const Node& camera = Camera::Main->Owner();
    const Vec3 eye = camera.Position();
    UnitCreator::UnitManager->ForEachUnit([&](const IGUnit& unit) {
        // Inside a touch area the camera may still see past the model it holds.
        const Bounds drawn = DrawnBounds(unit);
        if (drawn.IsEmpty() || glm::clamp(eye, drawn.Min, drawn.Max) != eye) return;
        unit.Owner().ForEach<Collider>([&](const Collider& collider) {
            if (collider.IsEnabled() && Holds(collider, eye)) note(unit);
        });
    });

    // Of the framed unit, only what can show: the water that it swims in is no prop in its way.
    const Bounds seen = CloseUpSight::SeenBody(framed);
    const float reach = glm::length(seen.Size()) * 0.15f;
    const LayerMask units = Layers::Mask(PickingRay::SELECTABLE_LAYER);
    for (const Vec2 side : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec3 point =
            glm::clamp(seen.Center() + (camera.Right() * side.x + camera.Up() * side.y) * reach, seen.Min, seen.Max);
        Ray ray{eye, Normalized(point - eye)};
        float left = glm::distance(eye, point);
        const float front = Entry(ray, left, seen).value_or(left);
        if (MeetsScenery(ray, front) && std::ranges::find(names, "Scenery") == names.end())
            names.emplace_back("Scenery");
        // Every hit lets the ray on, so that what stands behind a grazed touch area or a concealed unit is found too.
        while (const std::optional<RayHit> hit = Physics::Raycast(ray, units, left)) {
            const IGUnit* unit = hit->Owner().GetInParents<IGUnit>();
            if (unit && &unit->Owner() == &framed) break;
            if (unit && Entry(ray, front - glm::distance(eye, ray.Origin), DrawnBounds(*unit))) note(*unit);
            ray.Origin = hit->Point + ray.Direction * 0.01f;
            left -= hit->Distance + 0.01f;
        }
    }
    return names;
}

/// What the garden's camera is showing close up: the unit of the card beside it.
Value CloseUp() {
    const Node* framed = FramedUnit();
    Value closeUp{{"unit", framed ? framed->Name : ""}, {"blocked", Value::array()}, {"visible", 0}};
    if (framed && Camera::Main && UnitCreator::UnitManager) {
        closeUp["blocked"] = UnitsInTheWay(*framed);
        // In hundredths, so that 18 points of 20 read as 0.9 and not as the float just below it.
        closeUp["visible"] = std::round(CloseUpSight::VisibleShare(*framed, *Camera::Main) * 100) / 100.0;
    }
    return closeUp;
}

Value RunningBuffs() {
    Value buffs = Value::array();
    for (const EnumMember& kind : EnumMembers<Enum_BuffType>()) {
        if (!BuffManager::GetBuff(static_cast<Enum_BuffType>(kind.Value)).empty()) buffs.push_back(kind.Name);
    }
    return buffs;
}

Value ReadState(const Phone& phone) {
    const ZQGameManager* game = ZQGameManager::Instance;
    const IGSkyvine* tree = game ? game->Skyvine.Get() : nullptr;
    Value state{
        {"scene", Scenes::CurrentName()},
        {"mode", EnumName(UI_All::Instance ? UI_All::Instance->NowMode : eUIMode::Max)},
        {"tutorial", EnumName(game ? game->TutorialStep() : eTutorialStep::Beginning)},
        {"day", !EnvironmentManager::Instance || EnvironmentManager::Instance->IsDayTime()},
        {"wallet", Wallet(game)},
        {"tree", {{"level", tree ? tree->GetLevel() : 0}, {"grade", tree ? tree->ModelGrade() : 0}}},
        {"plants", CountUnits(eUnitType::Flower)},
        {"friends", CountUnits(eUnitType::Friends)},
        {"walking", CountWalkingFriends()},
        {"overlapping", OverlappingFriends()},
        {"wading", WadingFriends()},
        {"treasures", CountUnits(eUnitType::Treasure)},
        {"buffs", RunningBuffs()},
        {"closeUp", CloseUp()},
        {"labels", Value::array()},
        {"buttons", Value::array()},
        {"missingTexts", LocalLanguageManager::MissingKeys()},
        {"missingAssets", Assets::Missing()},
        {"errors", Log::ErrorCount()},
        {"drawCalls", phone.DrawStats().DrawCalls},
        {"triangles", phone.DrawStats().Triangles},
        {"seconds", Clock::Current().SteadySeconds()},
        {"quit", Engine::IsQuitting()},
    };
    for (const Interface::Sighting& label : Interface::VisibleLabels()) state["labels"].push_back(label.Text);
    for (const Interface::Sighting& button : Interface::VisibleButtons()) {
        const glm::dvec2 at = glm::round(glm::dvec2(Screen::PictureToWindow(button.Place)) * 1000.0) / 1000.0;
        state["buttons"].push_back({{"name", button.Owner->Name}, {"text", button.Text}, {"at", {at.x, at.y}}});
    }
    return state;
}

std::string Print(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Compare(const Value& actual, std::string_view op, const Value& wanted) {
    if (op == "has") return std::ranges::any_of(actual, [&](const Value& item) { return item == wanted; });
    if (actual.is_array() && wanted.is_number()) return Compare(actual.size(), op, wanted);
    if (op == "==") return actual == wanted;
    if (op == "!=") return actual != wanted;
    if (!actual.is_number() || !wanted.is_number()) throw std::runtime_error("only numbers have an order");
    if (op == "<") return actual < wanted;
    if (op == "<=") return actual <= wanted;
    if (op == ">") return actual > wanted;
    if (op == ">=") return actual >= wanted;
    throw std::runtime_error("there is no operator " + std::string(op));
}

} // namespace

const Node* FramedUnit() {
    const ZQCameraManager* cameras = ZQCameraManager::Instance;
    const auto* clicker = cameras ? dynamic_cast<const ZQCameraClicker*>(cameras->NowCamera.Get()) : nullptr;
    const Node* target = clicker ? clicker->TargetTransform.Get() : nullptr;
    return target && target->Get<IGUnit>() ? target : nullptr;
}

std::string DescribeState(const Phone& phone) {
    return Print(ReadState(phone));
}

Comparison CompareField(const Phone& phone, std::string_view field, std::string_view op, std::string_view value) {
    std::string path = "/" + std::string(field);
    std::ranges::replace(path, '.', '/');
    const Value::json_pointer pointer(path);
    const Value state = ReadState(phone);
    if (!state.contains(pointer)) throw std::runtime_error("the state has no field " + std::string(field));

    const Value parsed = Value::parse(value, nullptr, false);
    return {Compare(state[pointer], op, parsed.is_discarded() ? Value(value) : parsed), Print(state[pointer])};
}
