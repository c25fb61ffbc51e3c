#pragma once

#include <array>
#include <memory>

#include "engine/navigation/NavMesh.h"

/// Walks its node over the navigation mesh, facing where it goes. Agents keep their bodies apart: a walker slides round
/// those it touches instead of walking into them, and where two stand in each other both give way, or only the one
/// that is not held. One that the bodies round it hold back for a few seconds gives up its destination. When it becomes
/// live, and whenever the game moves the node, it takes the nearest place on the mesh, height included.
class NavAgent final : public Component {
public:
    NavAgent();
    NavAgent(const NavAgent& original);
    ~NavAgent() override;

    float Speed = 1;
    float Acceleration = 4;
    float TurnSpeed = 360; ///< Degrees a second.
    float StoppingDistance = 0;
    /// Of its body: others keep this far from its middle, and their own radius more.
    float Radius = 0.2f;
    /// Slows down towards the destination.
    bool AutoBraking = true;
    /// Whether its paths may lead over off-mesh links.
    bool UsesLinks = true;
    /// Whether it walks in water as on land. One that does not keeps to land; put in water, it is not lifted out, but
    /// its paths lead it ashore the shortest way through the water, and none leads it back in.
    bool Wades = false;
    /// Keeps the path but stands still.
    bool IsStopped = false;
    /// Leaves its node wherever the game puts it, height included, and neither walks nor gives way; others still keep
    /// out of its body. On release it takes the nearest place on the mesh again.
    bool IsHeld = false;

    bool IsOnMesh() const;
    /// On the mesh, and in water.
    bool IsInWater() const;
    /// Finds the path at once; to an unreachable point it ends as near as it can. False when the agent is not on the
    /// mesh, or no mesh is anywhere near the point.
    bool SetDestination(Vec3 destination);
    /// From an accepted destination until the arrival.
    bool HasPath() const { return hasPath; }
    void ResetPath();
    /// The length of what is left of the path.
    float RemainingDistance() const;
    /// Whether `RemainingDistance()` is at most that. Cheap while the straight way to the end is already longer.
    bool IsWithin(float distance) const;
    Vec3 Velocity() const { return heading * pace; }
    /// Whether its body stands in another's, more than by a slack of a hundredth, and so must give way.
    bool IsInAnother() const;

    /// On a link the agent leaves its node alone until it is told to complete the crossing.
    bool IsOnLink() const { return onLink; }
    const OffMeshLink& CurrentLink() const { return link; }
    void CompleteLink();

    void OnEnable() override;
    void OnDisable() override;

    /// The engine's turn: moves every live agent.
    static void StepAll();

private:
    struct Path;

    /// One that it touches or could walk into within a step: the way to it, and how far it may go that way.
    struct Contact {
        Vec3 Toward;
        float Gap;
    };
    /// Enough for a body pressed on every side; in a denser crowd the nearest count.
    static constexpr int MAX_CONTACTS = 6;

    /// Keeps the nearest contacts.
    void Touch(Contact contact);

    static void FindCrowding(float seconds);

    void PlaceOnMesh();
    /// The ground it may stand on, and the ways it may take.
    void ChooseAreas();
    void Step(float seconds);
    Vec3 StepAlongPath(float seconds);
    /// Whether the crowd has held it back long enough that it gives up its destination.
    bool IsHeldBack(float seconds);
    /// The move turned aside from the bodies it touches, and kept out of them.
    Vec3 Sidestep(Vec3 move) const;
    void ShowPosition();

    std::unique_ptr<Path> path;
    OffMeshLink link;
    Vec3 shownPosition{0};
    Vec3 heading = FORWARD;
    /// Where it gives way to those it stands in.
    Vec3 push{0};
    std::array<Contact, MAX_CONTACTS> contacts{};
    int contactCount = 0;
    float pace = 0;
    /// Another body stands on the end of its path.
    bool isCrowdedOut = false;
    /// Where it stood when the crowd began to hold it back, and for how many seconds since it has come no further.
    Vec3 heldBackAt{0};
    float heldBackFor = 0;
    bool hasPath = false;
    bool onLink = false;
    /// Put in water that it does not wade in.
    bool isAstray = false;
};
