#include "flow/camera/CloseUpSight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/input/PickingRay.h"
#include "world/environment/SurfaceInfo.h"
#include "world/units/SpeechBubble.h"
#include "world/units/UnitCreator.h"

namespace {

/// Around the camera, in world units: the near plane and the width of the lens.
constexpr float EYE_ROOM = 0.3f;
/// Around a model's box, in world units, for a camera that is still easing to its goal while its target walks.
constexpr float BODY_MARGIN = 0.1f;
/// Between two tested points of the cone, in world units.
constexpr float STEP = 0.2f;
constexpr int MOST_STEPS = 120;
/// Of a body's box, in its half sizes as the camera sees them: the columns and rows of the points that must show. The
/// lowest row lies by the feet and the highest near the top of the head.
constexpr std::array<float, 5> COLUMNS = {-0.6f, -0.3f, 0, 0.3f, 0.6f};
constexpr std::array<float, 3> ROWS = {-0.65f, 0, 0.65f};
/// Of the box's size, kept inside it by every point, so that the ground under the feet does not hide them.
constexpr float POINT_INSET = 0.1f;
/// In world units: how high above the water the body of a friend that dives is looked for.
constexpr float WATER_MARK = 0.05f;
/// Of the box's depth from its middle to its front: where the points lie.
constexpr float FRONT = 0.5f;
/// Of a line of sight, in world units: its half width, as tested for the bodies beside the unit.
constexpr float SIGHT_WIDTH = 0.03f;
/// In world units: how far off the surface its points are looked at from, so that what the unit stands on or leans
/// against does not hide them.
constexpr float SURFACE_LIFT = 0.02f;
/// Of the seen body's height: the share by its feet whose surface the grass and the ground hide, which does not count.
constexpr float FEET = 0.1f;
/// Of a surface's points facing the camera: fewer, and the box's points stand in for them.
constexpr int FEWEST_FACING = 6;
/// Of the diagonal of the seen body: how far from its middle the points round the middle lie.
constexpr float MIDDLE_REACH = 0.15f;

template <class Part, class Visit>
void ForEachInSubtree(const Node& node, Visit& visit) {
    node.ForEach<Part>(visit);
    for (int i = 0; i < node.ChildCount(); ++i) ForEachInSubtree<Part>(node.Child(i), visit);
}

/// The models of the unit that are drawn now.
Bounds DrawnBody(const Node& unit) {
    Bounds body;
    auto include = [&](const MeshRenderer& renderer) {
        if (renderer.IsEnabled() && !renderer.IsConcealed()) body.Include(renderer.WorldBounds());
    };
    ForEachInSubtree<MeshRenderer>(unit, include);
    return body;
}

/// A point of a model's surface, in the space of its piece.
struct Sample {
    int Piece;
    Vec3 Position;
    Vec3 Normal;
};

bool IsHiddenAtRest(const std::vector<Model::Piece>& pieces, int index) {
    for (; index > 0; index = pieces[index].Parent) {
        if (pieces[index].Hidden) return true;
    }
    return false;
}

/// Spread evenly over the opaque surfaces of the pieces that show at rest, however densely their corners lie: each
/// next one is the corner farthest from those taken, starting from the highest. Made once for each model, which never
/// changes.
const std::vector<Sample>& SamplesOf(const std::shared_ptr<const Model>& model) {
    static std::unordered_map<const Model*, std::pair<std::shared_ptr<const Model>, std::vector<Sample>>> made;
    auto [found, isNew] = made.try_emplace(model.get());
    std::vector<Sample>& samples = found->second.second;
    if (!isNew) return samples;
    found->second.first = model;
    std::vector<Sample> corners;
    std::vector<Vec3> atRest;
    const std::vector<Model::Piece>& pieces = model->Pieces();
    for (int index = 0; index < std::ssize(pieces); ++index) {
        if (IsHiddenAtRest(pieces, index)) continue;
        const Mat4& pose = model->RestPose(index);
        for (const Model::Surface& surface : pieces[index].Surfaces) {
            if (!surface.Material || surface.Material->RenderQueue >= Material::TRANSPARENT_QUEUE) continue;
            for (const Mesh::Vertex& corner : surface.Fine.Vertices) {
                corners.push_back({index, corner.Position, corner.Normal});
                atRest.emplace_back(pose * Vec4(corner.Position, 1));
            }
        }
    }
    if (corners.empty()) return samples;
    std::vector<float> nearest(corners.size(), std::numeric_limits<float>::max());
    size_t next =
        static_cast<size_t>(std::ranges::max_element(atRest, {}, [](Vec3 at) { return at.y; }) - atRest.begin());
    while (std::ssize(samples) < CloseUpSight::SURFACE_COUNT) {
        samples.push_back(corners[next]);
        const Vec3 taken = atRest[next];
        float farthest = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            nearest[i] = std::min(nearest[i], glm::distance(atRest[i], taken));
            if (nearest[i] > farthest) std::tie(farthest, next) = std::tie(nearest[i], i);
        }
        if (farthest == 0) break;
    }
    return samples;
}

/// Where the segment enters the box, as a share of its way; none when it misses.
std::optional<float> Entry(Vec3 from, Vec3 to, const Bounds& box) {
    if (box.IsEmpty()) return std::nullopt;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float way = to[axis] - from[axis];
        if (way == 0) {
            if (from[axis] < box.Min[axis] || from[axis] > box.Max[axis]) return std::nullopt;
            continue;
        }
        float near = (box.Min[axis] - from[axis]) / way;
        float far = (box.Max[axis] - from[axis]) / way;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

/// The face that the unit's bubble shows now, when it is drawn over everything.
const SpriteRenderer* OpenFace(const IGUnit& unit) {
    const SpeechBubble* bubble = unit.SpeechBubbleObject.Get();
    if (!bubble || !bubble->IsOpened || !bubble->Owner().IsActiveInTree()) return nullptr;
    for (const Node* face : {bubble->Bubble_Text, bubble->Bubble_Exclamation, bubble->Bubble_Heart,
                             bubble->Bubble_Water, bubble->Bubble_Anger, bubble->Bubble_ResRed,
                             bubble->Bubble_ResYellow, bubble->Bubble_ResGreen, bubble->Bubble_ResIndigo}) {
        if (!face || !face->IsActiveInTree()) continue;
        const SpriteRenderer* sprite = face->Get<SpriteRenderer>();
        if (sprite && sprite->IsEnabled() && sprite->OnTop) return sprite;
    }
    return nullptr;
}

/// On the screen, in pixels; empty when any of it lies behind the camera.
struct ScreenBox {
    void Include(const Camera& camera, Vec3 world) {
        const Vec3 seen = camera.WorldToScreenPoint(world);
        if (seen.z <= 0) isBehind = true;
        Min = glm::min(Min, Vec2(seen));
        Max = glm::max(Max, Vec2(seen));
    }
    bool Holds(Vec2 point) const {
        return !isBehind && glm::all(glm::greaterThanEqual(point, Min)) && glm::all(glm::lessThanEqual(point, Max));
    }
    bool Overlaps(const ScreenBox& other) const {
        return !isBehind && !other.isBehind && glm::all(glm::lessThanEqual(Min, other.Max)) &&
               glm::all(glm::lessThanEqual(other.Min, Max));
    }

    Vec2 Min{std::numeric_limits<float>::max()};
    Vec2 Max{std::numeric_limits<float>::lowest()};
    bool isBehind = false;
};

/// As the sprite draws itself, facing the camera.
ScreenBox ScreenBoxOf(const SpriteRenderer& sprite, const Camera& camera) {
    const Vec2 size = sprite.Size * Vec2(sprite.Owner().WorldScale());
    const Vec3 across = camera.Owner().Right() * size.x;
    const Vec3 up = camera.Owner().Up() * size.y;
    const Vec3 corner = sprite.Owner().Position() - across * sprite.Pivot.x - up * sprite.Pivot.y;
    ScreenBox box;
    box.Include(camera, corner);
    box.Include(camera, corner + across + up);
    return box;
}

ScreenBox ScreenBoxOf(const Bounds& body, const Camera& camera) {
    ScreenBox box;
    for (int corner = 0; corner < 8; ++corner) {
        box.Include(camera, {corner & 1 ? body.Max.x : body.Min.x, corner & 2 ? body.Max.y : body.Min.y,
                             corner & 4 ? body.Max.z : body.Min.z});
    }
    return box;
}

/// Whether the front of a piece of scenery stands on the way from the eye to the point: the back of a face is not
/// drawn.
bool MeetsScenery(Vec3 eye, Vec3 point) {
    const LayerMask scenery = Layers::Mask(ZQCameraClicker::SCENERY_LAYER);
    float length = glm::distance(eye, point);
    if (length <= 0) return false;
    Ray ray{eye, (point - eye) / length};
    while (const std::optional<RayHit> hit = Physics::Raycast(ray, scenery, length)) {
        if (glm::dot(hit->Normal, ray.Direction) < 0) return true;
        ray.Origin = hit->Point + ray.Direction * 0.01f;
        length -= hit->Distance + 0.01f;
    }
    return false;
}

/// Whether another unit's body, as drawn, stands on the way from the eye to the point. A touch area is wider than its
/// model, so a ray that meets one counts only if it goes on through that model.
bool MeetsOtherUnit(const Node& target, Vec3 eye, Vec3 point) {
    const LayerMask selectable = Layers::Mask(PickingRay::SELECTABLE_LAYER);
    float left = glm::distance(eye, point);
    if (left <= 0) return false;
    Ray ray{eye, (point - eye) / left};
    while (const std::optional<RayHit> hit = Physics::Raycast(ray, selectable, left)) {
        const IGUnit* unit = hit->Owner().GetInParents<IGUnit>();
        if (unit && &unit->Owner() != &target && Entry(ray.Origin, point, DrawnBody(unit->Owner()))) return true;
        ray.Origin = hit->Point + ray.Direction * 0.01f;
        left -= hit->Distance + 0.01f;
    }
    return false;
}

Bounds Grown(Bounds box, float margin) {
    if (!box.IsEmpty()) {
        box.Min -= margin;
        box.Max += margin;
    }
    return box;
}

/// What a unit takes up: where both its colliders and the box of its models are. The colliders follow a giant tree's
/// crown and stem closer than a box, and the box a friend's body closer than its touch area.
struct Shape {
    explicit Shape(const Node& unit) : Unit(unit) {}

    /// Whether a ball touches it: a collider's sphere as a sphere, any other by its box.
    bool Touches(Vec3 center, float radius) const {
        const bool touchesPart = std::ranges::any_of(Parts(), [&](const Part& part) {
            const Bounds& box = part.Box;
            return part.IsSphere ? glm::distance(center, box.Center()) <= radius + box.Size().x / 2
                                 : glm::distance(center, glm::clamp(center, box.Min, box.Max)) <= radius;
        });
        if (!touchesPart || Body().IsEmpty()) return false;
        return glm::distance(center, glm::clamp(center, Body().Min, Body().Max)) <= radius;
    }

    /// Whether a ball of that radius touches it anywhere on its way from one place to the other. A box is taken as
    /// grown by the radius on every side, which overstates it only by its edges and corners.
    bool TouchesAlong(Vec3 from, Vec3 to, float radius) const {
        const Vec3 way = to - from;
        const float length2 = glm::dot(way, way);
        const bool touchesPart = std::ranges::any_of(Parts(), [&](const Part& part) {
            const Bounds& box = part.Box;
            if (!part.IsSphere) return Entry(from, to, Grown(box, radius)).has_value();
            const float share = length2 > 0 ? std::clamp(glm::dot(box.Center() - from, way) / length2, 0.0f, 1.0f) : 0;
            return glm::distance(from + way * share, box.Center()) <= radius + box.Size().x / 2;
        });
        return touchesPart && Entry(from, to, Grown(Body(), radius));
    }

    /// Round the unit's models as drawn, worked out at the first ball that touches one of its colliders: most that
    /// come near a close-up touch none.
    const Bounds& Body() const {
        if (!body) body = Grown(CloseUpSight::BodyOf(Unit), BODY_MARGIN);
        return *body;
    }

    const Node& Unit;

private:
    struct Part {
        Bounds Box;
        bool IsSphere;
    };

    /// The enabled colliders, gathered at the first ball that reaches into the body's box: a unit is tested with
    /// hundreds of balls in a frame, in which nothing of it moves.
    const std::vector<Part>& Parts() const {
        if (std::exchange(hasParts, true)) return parts;
        Unit.ForEach<Collider>([this](const Collider& collider) {
            if (collider.IsEnabled())
                parts.push_back({collider.WorldBounds(), dynamic_cast<const SphereCollider*>(&collider) != nullptr});
        });
        return parts;
    }

    mutable std::vector<Part> parts;
    mutable bool hasParts = false;
    mutable std::optional<Bounds> body;
};

/// The cone from the goal to the front of the target's box `seen`, as tested a step at a time.
struct Cone {
    Cone(const Bounds& seen, Vec3 goal) : From(goal) {
        if (seen.IsEmpty()) return;
        radius = glm::length(seen.Size()) / 2;
        distance = glm::distance(goal, seen.Center());
        // The cone ends at the front of the target, so what stands behind it or beside it stays.
        Reach = distance - radius;
        if (Reach > 0) Direction = (seen.Center() - goal) / distance;
    }

    bool IsEmpty() const { return Reach <= 0; }
    /// Of the ball tested that far along.
    float RadiusAt(float along) const { return std::max(EYE_ROOM, radius * along / distance); }

    Vec3 From;
    Vec3 Direction{0};
    float Reach = 0;

private:
    float radius = 0;
    float distance = 0;
};

/// Whether the unit reaches into the cone.
bool StandsInTheWay(const Shape& unit, const Cone& cone) {
    if (cone.IsEmpty()) return false;
    const int steps = std::clamp(static_cast<int>(std::ceil(cone.Reach / STEP)), 1, MOST_STEPS);
    for (int i = 1; i <= steps; ++i) {
        const float along = cone.Reach * static_cast<float>(i) / static_cast<float>(steps);
        if (unit.Touches(cone.From + cone.Direction * along, cone.RadiusAt(along))) return true;
    }
    return false;
}

/// Whether a ball round a box, and so the box, keeps clear of every ball that the cone is tested with, and of the
/// balls round the camera and its goal. A unit touches nothing with its models unless it does with a collider too, so
/// this is enough to pass over most of a garden without building a single body.
bool KeepsClear(const Bounds& box, const Cone& cone, Vec3 eye) {
    const float round = glm::length(box.Size()) / 2;
    const Vec3 center = box.Center();
    if (glm::distance(center, eye) <= round + EYE_ROOM || glm::distance(center, cone.From) <= round + EYE_ROOM) {
        return false;
    }
    if (cone.IsEmpty()) return true;
    const float along = std::clamp(glm::dot(center - cone.From, cone.Direction), 0.0f, cone.Reach);
    return glm::distance(center, cone.From + cone.Direction * along) > round + cone.RadiusAt(cone.Reach);
}

/// Whether the unit reaches into a line of sight from one of the points, within the ball round the seen body, where
/// the cone does not reach.
bool StandsBeside(const Shape& unit, std::span<const Vec3> points, Vec3 to, float reach) {
    for (const Vec3 point : points) {
        const float length = glm::distance(point, to);
        if (length <= 0) continue;
        const Vec3 direction = (to - point) / length;
        const float way = std::min(reach, length);
        if (unit.TouchesAlong(point, point + direction * way, SIGHT_WIDTH)) return true;
    }
    return false;
}

} // namespace

Bounds CloseUpSight::BodyOf(const Node& unit) {
    Bounds body;
    auto include = [&](const MeshRenderer& renderer) {
        if (renderer.IsEnabled()) body.Include(renderer.WorldBounds());
    };
    ForEachInSubtree<MeshRenderer>(unit, include);
    return body;
}

Bounds CloseUpSight::SeenBody(const Node& unit) {
    Bounds body = BodyOf(unit);
    if (body.IsEmpty()) return body;
    // Looked for from above, so that a body wholly under water finds it too.
    const LayerMask surfaces = Layers::Mask(PickingRay::SELECTABLE_LAYER);
    Ray down{{body.Center().x, body.Max.y + body.Size().y, body.Center().z}, -UP};
    float left = 2 * body.Size().y;
    while (const std::optional<RayHit> hit = Physics::Raycast(down, surfaces, left)) {
        const SurfaceInfo* surface = hit->Owner().Get<SurfaceInfo>();
        if (surface && surface->Info == SurfaceInfo::eSurfaceInfo::Water) {
            // What swims shows above the water; what dives, where it swims.
            const float water = hit->Point.y;
            body.Min.y = std::max(body.Min.y, std::min(water, body.Max.y));
            if (water >= body.Max.y) body.Max.y = water + WATER_MARK;
            break;
        }
        down.Origin = hit->Point - UP * 0.01f;
        left -= hit->Distance + 0.01f;
    }
    return body;
}

CloseUpSight::Points CloseUpSight::BodyPoints(const Bounds& body, Quat view) {
    const Vec3 right = view * RIGHT;
    const Vec3 up = view * UP;
    const Vec3 forward = view * FORWARD;
    const Vec3 half = body.Extents();
    // As wide, as high and as deep as the box shows from there; halfway to its front, since a body may stand in a bush
    // or a rock that its own front hides.
    const float wide = glm::dot(glm::abs(right), half);
    const float high = glm::dot(glm::abs(up), half);
    const Vec3 center = body.Center() - forward * (glm::dot(glm::abs(forward), half) * FRONT);
    const Vec3 inset = body.Size() * POINT_INSET;
    Points points;
    size_t next = 0;
    for (const float row : ROWS) {
        for (const float column : COLUMNS) {
            const Vec3 point = center + right * (column * wide) + up * (row * high);
            points[next++] = glm::clamp(point, body.Min + inset, body.Max - inset);
        }
    }
    return points;
}

CloseUpSight::Surface CloseUpSight::SurfaceOf(const Node& unit, const Bounds& seen) {
    Surface surface;
    if (seen.IsEmpty()) return surface;
    const float feet = seen.Min.y + seen.Size().y * FEET;
    auto include = [&](const MeshRenderer& renderer) {
        if (!renderer.IsEnabled() || !renderer.GetModel() || !renderer.Owner().IsActiveInTree()) return;
        for (const Sample& sample : SamplesOf(renderer.GetModel())) {
            if (surface.Count == std::ssize(surface.At)) return;
            const Node* piece = renderer.ShownPiece(sample.Piece);
            if (!piece) continue;
            const Mat4& world = piece->WorldMatrix();
            const Vec3 position = world * Vec4(sample.Position, 1);
            if (position.y < feet || glm::clamp(position, seen.Min, seen.Max) != position) continue;
            surface.At[surface.Count++] = {position, Normalized(glm::mat3(world) * sample.Normal)};
        }
    };
    ForEachInSubtree<MeshRenderer>(unit, include);
    return surface;
}

CloseUpSight::Sight CloseUpSight::PointsFacing(const Surface& surface, const Bounds& seen, Vec3 eye, Quat view) {
    Sight sight;
    for (int i = 0; i < surface.Count; ++i) {
        const Surface::Point& point = surface.At[i];
        if (glm::dot(point.Normal, eye - point.Position) > 0) {
            sight.At[sight.Count++] = point.Position + point.Normal * SURFACE_LIFT;
        }
    }
    if (seen.IsEmpty()) return sight;
    if (sight.Count < FEWEST_FACING) {
        const Points box = BodyPoints(seen, view);
        sight.Count = static_cast<int>(std::ranges::copy(box, sight.At.begin()).out - sight.At.begin());
    }
    sight.Middle = sight.Count;
    const float reach = glm::length(seen.Size()) * MIDDLE_REACH;
    for (const Vec2 side : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec3 point = seen.Center() + (view * RIGHT * side.x + view * UP * side.y) * reach;
        sight.At[sight.Count++] = glm::clamp(point, seen.Min, seen.Max);
    }
    return sight;
}

float CloseUpSight::VisibleShare(const Node& target, const Camera& camera) {
    const Bounds body = SeenBody(target);
    if (body.IsEmpty()) return 0;
    const Vec3 eye = camera.Owner().Position();
    std::vector<ScreenBox> bubbles;
    if (UnitCreator::UnitManager) {
        UnitCreator::UnitManager->ForEachUnit([&](const IGUnit& unit) {
            if (&unit.Owner() == &target) return;
            if (const SpriteRenderer* face = OpenFace(unit); face && !face->IsConcealed()) {
                bubbles.push_back(ScreenBoxOf(*face, camera));
            }
        });
    }
    int shown = 0;
    const Sight sight = PointsFacing(SurfaceOf(target, body), body, eye, camera.Owner().Rotation());
    for (int i = 0; i < sight.Count; ++i) {
        const Vec3 point = sight.At[i];
        const Vec3 seen = camera.WorldToScreenPoint(point);
        const bool isInPicture = seen.z > camera.NearClip && seen.x >= 0 && seen.y >= 0 && seen.x <= Screen::Size().x &&
                                 seen.y <= Screen::Size().y;
        if (!isInPicture || MeetsScenery(eye, point) || MeetsOtherUnit(target, eye, point)) continue;
        if (std::ranges::any_of(bubbles, [&](const ScreenBox& bubble) { return bubble.Holds(Vec2(seen)); })) continue;
        ++shown;
    }
    return sight.Count > 0 ? static_cast<float>(shown) / static_cast<float>(sight.Count) : 0;
}

void CloseUpSight::Update(const Node* target, const Camera* camera, Vec3 goal) {
    RevealAll();
    if (!target || !camera || !UnitCreator::UnitManager) return;
    const Vec3 eye = camera->Owner().Position();
    const Bounds body = BodyOf(*target);
    // The cone is taken from the goal, so that nothing vanishes and comes back while the camera flies in; only what
    // it passes through on the way is left out as well.
    const Cone cone(body, goal);
    const Sight sight = PointsFacing(SurfaceOf(*target, body), body, eye, camera->Owner().Rotation());
    const std::span<const Vec3> points(sight.At.data(), static_cast<size_t>(sight.Count));
    const Vec3 middle = body.Center();
    const float round = glm::length(body.Size()) / 2;
    const ScreenBox seen = ScreenBoxOf(body, *camera);
    size_t place = 0;
    UnitCreator::UnitManager->ForEachUnit([&](const IGUnit& unit) {
        const Node& node = unit.Owner();
        const std::vector<Handle<Collider>>& colliders = CollidersOf(node, place++);
        if (&node == target) return;
        // Each box once, for both tests.
        boxes.clear();
        for (const Handle<Collider>& collider : colliders) {
            if (collider && collider->IsEnabled()) boxes.push_back(collider->WorldBounds());
        }
        const auto reaches = [&](const Bounds& box) { return !KeepsClear(box, cone, eye); };
        const auto isBeside = [&](const Bounds& box) {
            return glm::distance(box.Center(), middle) <= glm::length(box.Size()) / 2 + round;
        };
        const bool mayReach = std::ranges::any_of(boxes, reaches);
        const bool mayStandBeside = std::ranges::any_of(boxes, isBeside);
        if (mayReach || mayStandBeside) {
            const Shape shape(node);
            const bool isInTheWay = mayReach && (shape.Touches(eye, EYE_ROOM) || shape.Touches(goal, EYE_ROOM) ||
                                                 StandsInTheWay(shape, cone));
            const bool standsBeside = mayStandBeside && (StandsBeside(shape, points, eye, 2 * round) ||
                                                         (goal != eye && StandsBeside(shape, points, goal, 2 * round)));
            if (isInTheWay || standsBeside) {
                Conceal(node);
                return;
            }
        }
        // A bubble is drawn over what stands in front of it, so one anywhere behind the unit hides it as well.
        if (const SpriteRenderer* face = OpenFace(unit); face && ScreenBoxOf(*face, *camera).Overlaps(seen)) {
            ConcealBubble(unit);
        }
    });
}

const std::vector<Handle<Collider>>& CloseUpSight::CollidersOf(const Node& unit, size_t place) {
    if (place == units.size()) units.emplace_back();
    Known& known = units[place];
    if (known.Unit.Get() != &unit) {
        known.Unit = &unit;
        known.Colliders.clear();
        unit.ForEach<Collider>([&](Collider& collider) { known.Colliders.emplace_back(&collider); });
    }
    return known.Colliders;
}

void CloseUpSight::Conceal(const Node& unit) {
    auto conceal = [this](Drawable& drawable) {
        drawable.SetConcealed(true);
        concealed.emplace_back(&drawable);
    };
    ForEachInSubtree<Drawable>(unit, conceal);
}

void CloseUpSight::ConcealBubble(const IGUnit& unit) {
    auto conceal = [this](Drawable& drawable) {
        drawable.SetConcealed(true);
        concealed.emplace_back(&drawable);
    };
    if (unit.SpeechBubbleObject) ForEachInSubtree<Drawable>(unit.SpeechBubbleObject->Owner(), conceal);
}

void CloseUpSight::RevealAll() {
    for (const Handle<Drawable>& drawable : concealed) {
        if (drawable) drawable->SetConcealed(false);
    }
    concealed.clear();
}
