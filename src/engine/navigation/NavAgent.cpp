#include "engine/navigation/NavAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/core/Time.h"
#include "engine/navigation/ProximityGrid.h"
#include "engine/scene/LiveList.h"

namespace {

constexpr int MAX_PATH_POLYGONS = 256;
constexpr int MAX_CORNERS = 64;
constexpr float ARRIVAL_DISTANCE = 0.05f;
/// The slowest it brakes to, as a share of its speed: it always gets there.
constexpr float CRAWL = 0.4f;
/// How fast an agent draws out of the others' bodies: at least this pace in units a second, and deep inside at this
/// share of the way out each second, so that it neither jumps out nor stays in.
constexpr float GIVE_WAY_PACE = 1.5f;
constexpr float GIVE_WAY_RATE = 8;
/// How far one body may stand in another, in units, before they give way.
constexpr float SLACK = 0.01f;
/// A walker that the bodies round it hold back for this long, in seconds, coming no further than `HEADWAY` of its
/// radius from where it stood, gives up its destination and stands where it is: pressed in a crowd that comes the
/// other way, or queued behind those gathered on its end, it would otherwise push for good.
constexpr float GIVE_UP_SECONDS = 3;
constexpr float HEADWAY = 0.5f;
const Vec3 PLACEMENT_REACH{1, 10, 1};
const Vec3 DESTINATION_REACH{1, 4, 1};
const Vec3 FAR_DESTINATION_REACH{20, 20, 20};
/// Water is so much longer than land to one that does not wade, so that its way out is the shortest through water.
constexpr float ASTRAY_WATER_COST = 10;

LiveList<NavAgent> agents;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The speed it may walk at, for the crowd; one that is not finite walks nowhere.
float Pace(const NavAgent& agent) {
    return std::isfinite(agent.Speed) ? std::max(agent.Speed, 0.0f) : 0;
}

} // namespace

struct NavAgent::Path {
    Path() { Corridor.init(MAX_PATH_POLYGONS); }

    Vec3 Position() const {
        const float* position = Corridor.getPos();
        return {position[0], position[1], position[2]};
    }

    /// On the ground of those flags, never on a link.
    dtPolyRef Nearest(Vec3 point, Vec3 reach, unsigned short flags, Vec3& nearest) const {
        dtQueryFilter ground;
        ground.setIncludeFlags(flags);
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
      Wades(original.Wades),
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

bool NavAgent::IsInWater() const {
    unsigned short flags = 0;
    return IsOnMesh() &&
           dtStatusSucceed(
               NavMesh::Query()->getAttachedNavMesh()->getPolyFlags(path->Corridor.getFirstPoly(), &flags)) &&
           (flags & NavMesh::WATER);
}

void NavAgent::PlaceOnMesh() {
    hasPath = onLink = false;
    shownPosition = Owner().LocalPosition();
    Vec3 nearest(0);
    // In water too, where a save or a push may have left one that does not wade: it is not lifted ashore, but walks.
    const dtPolyRef polygon =
        NavMesh::Query() ? path->Nearest(Owner().Position(), PLACEMENT_REACH, NavMesh::GROUND | NavMesh::WATER, nearest)
                         : 0;
    path->PlacedOn = polygon ? NavMesh::Query() : nullptr;
    if (!polygon) return;
    path->Corridor.reset(polygon, &nearest.x);
    isAstray = !Wades && IsInWater();
    ChooseAreas();
    ShowPosition();
}

void NavAgent::ChooseAreas() {
    const bool inWater = Wades || isAstray;
    path->Filter.setIncludeFlags(NavMesh::GROUND | (UsesLinks ? NavMesh::LINK : 0) | (inWater ? NavMesh::WATER : 0));
    path->Filter.setAreaCost(NavMesh::WATER_AREA, Wades ? 1 : ASTRAY_WATER_COST);
}

void NavAgent::ShowPosition() {
    Owner().SetPosition(path->Position());
    shownPosition = Owner().LocalPosition();
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (IsLive() && !onLink && Owner().LocalPosition() != shownPosition) PlaceOnMesh();
    if (!IsOnMesh()) return false;
    Vec3 end(0);
    // Only where it may stand: one that is astray goes ashore.
    const unsigned short ends = Wades ? NavMesh::GROUND | NavMesh::WATER : NavMesh::GROUND;
    dtPolyRef last = path->Nearest(destination, DESTINATION_REACH, ends, end);
    if (!last) last = path->Nearest(destination, FAR_DESTINATION_REACH, ends, end);
    if (!last) return false;

    ChooseAreas();
    dtPolyRef polygons[MAX_PATH_POLYGONS];
    int count = path->Search(last, end, polygons);
    if (count > 0 && polygons[count - 1] != last) {
        last = path->NearestConnected(polygons[count - 1], destination, end);
        count = last ? path->Search(last, end, polygons) : 0;
    }
    if (count == 0) return false;
    path->Corridor.setCorridor(&end.x, polygons, count);
    heldBackFor = 0;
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

bool NavAgent::IsWithin(float distance) const {
    const dtPathCorridor& corridor = path->Corridor;
    // The corners of the path run from the start to the end, each put on its polygon; a path so short in polygons
    // has fewer corners than are traced, so that no walk along them is shorter than the straight way between those
    // two. The margin covers the rounding of both sums.
    if (hasPath && IsOnMesh() && corridor.getPathCount() <= MAX_CORNERS / 2 - 1) {
        const dtNavMeshQuery& query = *NavMesh::Query();
        Vec3 start, end;
        if (dtStatusSucceed(query.closestPointOnPolyBoundary(corridor.getFirstPoly(), corridor.getPos(), &start.x)) &&
            dtStatusSucceed(query.closestPointOnPolyBoundary(corridor.getLastPoly(), corridor.getTarget(), &end.x)) &&
            glm::length(Flat(end - start)) > distance * 1.001f) {
            return false;
        }
    }
    return RemainingDistance() <= distance;
}

bool NavAgent::IsInAnother() const {
    return push != Vec3(0);
}

void NavAgent::CompleteLink() {
    if (std::exchange(onLink, false) && IsOnMesh()) ShowPosition();
}

void NavAgent::StepAll() {
    if (Time::Delta() <= 0) return;
    FindCrowding(Time::Delta());
    agents.ForEach([](NavAgent& agent) { agent.Step(Time::Delta()); });
}

void NavAgent::FindCrowding(float seconds) {
    struct Standing {
        Vec3 Position;
        NavAgent* Agent;
        /// Held, or jumping where its link leads: it gives way to none.
        bool StandsFast;
        /// Goes along a path in this step, so that the bodies it touches turn it aside.
        bool Walks;
    };
    static std::vector<Standing> crowd;
    static std::vector<ProximityGrid::Body> bodies;
    static ProximityGrid grid;
    crowd.clear();
    bodies.clear();
    agents.ForEach([&](NavAgent& agent) {
        agent.push = Vec3(0);
        agent.contactCount = 0;
        agent.isCrowdedOut = false;
        if (!agent.IsOnMesh() && !agent.IsHeld) return;
        const bool standsFast = agent.IsHeld || agent.onLink;
        // The tiny shift tells apart those who stand on the very same spot. Its second part is the turn times 7
        // modulo 11, which a float holds exactly.
        const size_t turn = crowd.size();
        const Vec3 shift(static_cast<float>(turn), 0, static_cast<float>(turn * 7 % 11));
        const Vec3 position = Flat(standsFast ? agent.Owner().Position() : agent.path->Position()) + shift * 1e-5f;
        const bool walks = !standsFast && agent.hasPath && !agent.IsStopped;
        crowd.push_back({position, &agent, standsFast, walks});
        // A little more than the test below takes, so that rounding cannot leave out a pair that it would take.
        bodies.push_back({{position.x, position.z}, (agent.Radius + Pace(agent) * seconds) * 1.001f});
    });

    // Whether the end of its path lies inside the other's body, so that it can get no nearer than it stands.
    const auto isCrowdedOut = [](const NavAgent& agent, Vec3 other, float room) {
        const float* end = agent.path->Corridor.getTarget();
        const Vec3 apart = Vec3(end[0], 0, end[2]) - other;
        return glm::dot(apart, apart) < room * room;
    };
    for (const auto& [i, j] : grid.FindPairs(bodies)) {
        const Standing* a = &crowd[i];
        const Standing* b = &crowd[j];
        NavAgent& first = *a->Agent;
        NavAgent& second = *b->Agent;
        const Vec3 apart = b->Position - a->Position;
        const float room = first.Radius + second.Radius;
        // Those it could walk into within this step count as touching, so that a quick one cannot run in.
        const float reach = room + (Pace(first) + Pace(second)) * seconds;
        const float squared = glm::dot(apart, apart);
        if (squared >= reach * reach || squared == 0) continue;
        const float distance = std::sqrt(squared);
        const Vec3 away = apart / distance;
        // Each may close half the gap, as the other may be closing it too.
        const float gap = std::max(distance - room, 0.0f) / 2;
        // Only a walker turns aside or arrives on touching; the others only give way.
        if (a->Walks) {
            first.Touch({away, gap});
            first.isCrowdedOut |= isCrowdedOut(first, b->Position, room);
        }
        if (b->Walks) {
            second.Touch({-away, gap});
            second.isCrowdedOut |= isCrowdedOut(second, a->Position, room);
        }
        // A body that touches, or stands in another by less than the slack, is left where it is: it would be
        // moved again every frame for nothing that shows.
        if (distance >= room - SLACK || (a->StandsFast && b->StandsFast)) continue;
        const float firstShare = a->StandsFast ? 0 : b->StandsFast ? 1 : 0.5f;
        first.push -= away * ((room - distance) * firstShare);
        second.push += away * ((room - distance) * (1 - firstShare));
    }
}

void NavAgent::Step(float seconds) {
    if (IsHeld) pace = 0;
    if (onLink || IsHeld) return;
    if (Owner().LocalPosition() != shownPosition) PlaceOnMesh();
    if (!IsOnMesh()) return;

    if (!hasPath || IsStopped) pace = 0;
    Vec3 move = hasPath && !IsStopped ? StepAlongPath(seconds) : Vec3(0);
    if (onLink) return;
    if (IsHeldBack(seconds)) {
        ResetPath();
        move = Vec3(0);
    }
    move = Sidestep(move);
    if (push != Vec3(0))
        move += MoveTowards(Vec3(0), push, std::max(GIVE_WAY_PACE, GIVE_WAY_RATE * glm::length(push)) * seconds);
    // A speed that is not finite makes a move that the mesh cannot take.
    if (move == Vec3(0) || !IsFinite(move)) return;

    const Vec3 next = path->Position() + move;
    path->Corridor.movePosition(&next.x, NavMesh::Query(), &path->Filter);
    ShowPosition();
    if (!isAstray || IsInWater()) return;
    // Ashore, where it keeps to land again; the rest of its way may have led through water.
    isAstray = false;
    ChooseAreas();
    const float* target = path->Corridor.getTarget();
    if (hasPath) SetDestination({target[0], target[1], target[2]});
}

bool NavAgent::IsHeldBack(float seconds) {
    const Vec3 position = Flat(path->Position());
    if (!hasPath || IsStopped || contactCount == 0 || glm::distance(position, heldBackAt) > HEADWAY * Radius) {
        heldBackAt = position;
        heldBackFor = 0;
        return false;
    }
    heldBackFor += seconds;
    if (heldBackFor < GIVE_UP_SECONDS) return false;
    heldBackFor = 0;
    return true;
}

void NavAgent::Touch(Contact contact) {
    if (contactCount < MAX_CONTACTS) {
        contacts[contactCount++] = contact;
        return;
    }
    Contact& farthest = *std::ranges::max_element(contacts, {}, &Contact::Gap);
    if (contact.Gap < farthest.Gap) farthest = contact;
}

Vec3 NavAgent::Sidestep(Vec3 move) const {
    const std::span<const Contact> touched(contacts.data(), contactCount);
    if (touched.empty() || move == Vec3(0)) return move;
    const auto into = [&move](const Contact& contact) { return glm::dot(move, contact.Toward) - contact.Gap; };
    // What would go into the body it heads for most goes round it, on the side it already leans to, or else to the
    // right; then nothing of the move may go further into any body than the gap left to it.
    const Contact& ahead = *std::ranges::max_element(touched, {}, into);
    if (const float deeper = into(ahead); deeper > 0) {
        const Vec3 along = move - ahead.Toward * deeper;
        Vec3 side(ahead.Toward.z, 0, -ahead.Toward.x);
        if (glm::dot(along, side) < 0) side = -side;
        move = along + side * deeper;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (const Contact& contact : touched) move -= contact.Toward * std::max(into(contact), 0.0f);
    }
    return move;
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

    // Where another body stands on the end, touching it is as near as it gets.
    if (lastLeg && (isCrowdedOut || distance <= std::max(StoppingDistance, ARRIVAL_DISTANCE))) {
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
