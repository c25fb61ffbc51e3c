#include "engine/navigation/NavAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/core/Time.h"
#include "engine/scene/LiveList.h"

namespace {

constexpr int MAX_PATH_POLYGONS = 256;
constexpr int MAX_CORNERS = 64;
constexpr float ARRIVAL_DISTANCE = 0.05f;
/// The slowest it brakes to, and the fastest others push it, as shares of its speed: it always gets there.
constexpr float CRAWL = 0.4f;
constexpr float JOSTLE = 0.3f;
const Vec3 PLACEMENT_REACH{1, 10, 1};
const Vec3 DESTINATION_REACH{1, 4, 1};
const Vec3 FAR_DESTINATION_REACH{20, 20, 20};

LiveList<NavAgent> agents;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

struct NavAgent::Path {
    Path() { Corridor.init(MAX_PATH_POLYGONS); }

    Vec3 Position() const {
        const float* position = Corridor.getPos();
        return {position[0], position[1], position[2]};
    }

    dtPolyRef Nearest(Vec3 point, Vec3 reach, Vec3& nearest) const {
        dtQueryFilter ground;
        ground.setIncludeFlags(NavMesh::GROUND);
        dtPolyRef polygon = 0;
        NavMesh::Query()->findNearestPoly(&point.x, &reach.x, &ground, &polygon, &nearest.x);
        return polygon;
    }

    /// The polygons on the way; they stop short when `last` cannot be reached.
    int Search(dtPolyRef last, Vec3 end, dtPolyRef* polygons) const {
        int count = 0;
        NavMesh::Query()->findPath(Corridor.getFirstPoly(), last, Corridor.getPos(), &end.x, &Filter, polygons, &count,
                                   MAX_PATH_POLYGONS - 1);
        return count;
    }

    /// The ground nearest to `point` that is connected to `from`, where a search gave up.
    dtPolyRef NearestConnected(dtPolyRef from, Vec3 point, Vec3& nearest) const {
        const dtNavMeshQuery& query = *NavMesh::Query();
        query.closestPointOnPoly(from, &point.x, &nearest.x, nullptr);
        float best = glm::distance(point, nearest) + ARRIVAL_DISTANCE;
        dtPolyRef around[MAX_PATH_POLYGONS], found = 0;
        int count = 0;
        query.findPolysAroundCircle(from, &point.x, best, &Filter, around, nullptr, nullptr, &count, MAX_PATH_POLYGONS);
        for (dtPolyRef polygon : std::span(around, count)) {
            Vec3 candidate;
            query.closestPointOnPoly(polygon, &point.x, &candidate.x, nullptr);
            const float distance = glm::distance(point, candidate);
            if (distance >= best || query.getAttachedNavMesh()->getOffMeshConnectionByRef(polygon)) continue;
            best = distance;
            nearest = candidate;
            found = polygon;
        }
        return found;
    }

    dtPathCorridor Corridor;
    dtQueryFilter Filter;
    const dtNavMeshQuery* PlacedOn = nullptr;
};

NavAgent::NavAgent() : path(std::make_unique<Path>()) {}

NavAgent::NavAgent(const NavAgent& original)
    : Component(original),
      Speed(original.Speed),
      Acceleration(original.Acceleration),
      TurnSpeed(original.TurnSpeed),
      StoppingDistance(original.StoppingDistance),
      Radius(original.Radius),
      AutoBraking(original.AutoBraking),
      UsesLinks(original.UsesLinks),
      path(std::make_unique<Path>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    agents.Add(*this);
    PlaceOnMesh();
}

void NavAgent::OnDisable() {
    agents.Remove(*this);
    path->PlacedOn = nullptr;
    hasPath = onLink = false;
    pace = 0;
}

bool NavAgent::IsOnMesh() const {
    return path->PlacedOn && path->PlacedOn == NavMesh::Query();
}

void NavAgent::PlaceOnMesh() {
    hasPath = onLink = false;
    shownPosition = Owner().LocalPosition();
    Vec3 nearest(0);
    const dtPolyRef polygon = NavMesh::Query() ? path->Nearest(Owner().Position(), PLACEMENT_REACH, nearest) : 0;
    path->PlacedOn = polygon ? NavMesh::Query() : nullptr;
    if (!polygon) return;
    path->Corridor.reset(polygon, &nearest.x);
    ShowPosition();
}

void NavAgent::ShowPosition() {
    Owner().SetPosition(path->Position());
    shownPosition = Owner().LocalPosition();
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (IsLive() && !onLink && Owner().LocalPosition() != shownPosition) PlaceOnMesh();
    if (!IsOnMesh()) return false;
    Vec3 end(0);
    dtPolyRef last = path->Nearest(destination, DESTINATION_REACH, end);
    if (!last) last = path->Nearest(destination, FAR_DESTINATION_REACH, end);
    if (!last) return false;

    path->Filter.setIncludeFlags(NavMesh::GROUND | (UsesLinks ? NavMesh::LINK : 0));
    dtPolyRef polygons[MAX_PATH_POLYGONS];
    int count = path->Search(last, end, polygons);
    if (count > 0 && polygons[count - 1] != last) {
        last = path->NearestConnected(polygons[count - 1], destination, end);
        count = last ? path->Search(last, end, polygons) : 0;
    }
    if (count == 0) return false;
    path->Corridor.setCorridor(&end.x, polygons, count);
    return hasPath = true;
}

void NavAgent::ResetPath() {
    hasPath = false;
    pace = 0;
    const Vec3 position = path->Position();
    if (IsOnMesh()) path->Corridor.reset(path->Corridor.getFirstPoly(), &position.x);
}

float NavAgent::RemainingDistance() const {
    if (!hasPath || !IsOnMesh()) return 0;
    const dtPathCorridor& corridor = path->Corridor;
    Vec3 corners[MAX_CORNERS];
    int count = 0;
    NavMesh::Query()->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                       corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count, MAX_CORNERS);
    float length = onLink ? glm::distance(Owner().Position(), link.End) : 0;
    for (int i = 1; i < count; ++i) length += glm::length(Flat(corners[i] - corners[i - 1]));
    return length;
}

void NavAgent::CompleteLink() {
    if (std::exchange(onLink, false) && IsOnMesh()) ShowPosition();
}

void NavAgent::StepAll() {
    if (Time::Delta() <= 0) return;
    FindCrowding();
    agents.ForEach([](NavAgent& agent) { agent.Step(Time::Delta()); });
}

void NavAgent::FindCrowding() {
    struct Standing {
        Vec3 Position;
        NavAgent* Agent;
    };
    static std::vector<Standing> crowd;
    crowd.clear();
    float widest = 0;
    agents.ForEach([&](NavAgent& agent) {
        agent.push = Vec3(0);
        if (!agent.IsOnMesh() || agent.onLink) return;
        // The tiny shift tells apart those who stand on the very same spot.
        const auto turn = static_cast<float>(crowd.size());
        crowd.push_back({Flat(agent.path->Position()) + Vec3(turn, 0, std::fmod(turn * 7, 11.0f)) * 1e-5f, &agent});
        widest = std::max(widest, agent.Radius);
    });

    std::ranges::sort(crowd, {}, [](const Standing& standing) { return standing.Position.x; });
    for (auto a = crowd.begin(); a != crowd.end(); ++a) {
        for (auto b = a + 1; b != crowd.end() && b->Position.x - a->Position.x < a->Agent->Radius + widest; ++b) {
            const Vec3 apart = b->Position - a->Position;
            const float room = a->Agent->Radius + b->Agent->Radius;
            const float squared = glm::dot(apart, apart);
            if (squared >= room * room * 0.9f || squared == 0) continue;
            const float distance = std::sqrt(squared);
            const Vec3 push = apart / distance * Clamp01(3 * (1 - distance / room));
            a->Agent->push -= push;
            b->Agent->push += push;
        }
    }
}

void NavAgent::Step(float seconds) {
    if (onLink) return;
    if (Owner().LocalPosition() != shownPosition) PlaceOnMesh();
    if (!IsOnMesh()) return;

    if (!hasPath || IsStopped) pace = 0;
    Vec3 move = hasPath && !IsStopped ? StepAlongPath(seconds) : Vec3(0);
    if (onLink) return;
    if (push != Vec3(0)) move += MoveTowards(Vec3(0), push, 1) * (std::min(Speed, 1.5f) * JOSTLE * seconds);
    // A speed that is not finite makes a move that the mesh cannot take.
    if (move == Vec3(0) || !IsFinite(move)) return;

    const Vec3 next = path->Position() + move;
    path->Corridor.movePosition(&next.x, NavMesh::Query(), &path->Filter);
    ShowPosition();
}

Vec3 NavAgent::StepAlongPath(float seconds) {
    constexpr int LOOK_AHEAD = 3;
    Vec3 corners[LOOK_AHEAD];
    unsigned char flags[LOOK_AHEAD];
    dtPolyRef polygons[LOOK_AHEAD];
    const int count =
        path->Corridor.findCorners(&corners[0].x, flags, polygons, LOOK_AHEAD, NavMesh::Query(), &path->Filter);
    const Vec3 ahead = count > 0 ? Flat(corners[0] - path->Position()) : Vec3(0);
    const float distance = glm::length(ahead);
    const bool lastLeg = count == 0 || (flags[0] & DT_STRAIGHTPATH_END);

    if (lastLeg && distance <= std::max(StoppingDistance, ARRIVAL_DISTANCE)) {
        ResetPath();
        return Vec3(0);
    }
    if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && distance <= 2 * ARRIVAL_DISTANCE) {
        dtPolyRef ends[2];
        onLink =
            path->Corridor.moveOverOffmeshConnection(polygons[0], ends, &link.Start.x, &link.End.x, NavMesh::Query());
        if (!onLink) ResetPath();
        return Vec3(0);
    }

    float wanted = Speed;
    if (AutoBraking && lastLeg) wanted = Clamp(std::sqrt(2 * Acceleration * distance), Speed * CRAWL, Speed);
    pace = wanted < pace ? wanted : MoveTowards(pace, wanted, Acceleration * seconds);
    heading = ahead / distance;

    const Vec3 facing = Owner().Forward();
    const float yaw = std::atan2(facing.x, facing.z) * RAD_TO_DEG;
    const float turn = SignedAngle(std::atan2(heading.x, heading.z) * RAD_TO_DEG - yaw);
    if (std::abs(turn) > 0.5f) Owner().SetRotation(AngleAxis(yaw + MoveTowards(0, turn, TurnSpeed * seconds), UP));
    return heading * std::min(pace * seconds, distance);
}
