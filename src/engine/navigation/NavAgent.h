#pragma once

#include <memory>

#include "engine/navigation/NavMesh.h"

/// Walks its node over the navigation mesh, facing where it goes and edging away from other agents. When it becomes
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
    float Radius = 0.2f;
    /// Slows down towards the destination.
    bool AutoBraking = true;
    /// Whether its paths may lead over off-mesh links.
    bool UsesLinks = true;
    /// Keeps the path but stands still.
    bool IsStopped = false;

    bool IsOnMesh() const;
    /// Finds the path at once; to an unreachable point it ends as near as it can. False when the agent is not on the
    /// mesh, or no mesh is anywhere near the point.
    bool SetDestination(Vec3 destination);
    /// From an accepted destination until the arrival.
    bool HasPath() const { return hasPath; }
    void ResetPath();
    /// The length of what is left of the path.
    float RemainingDistance() const;
    Vec3 Velocity() const { return heading * pace; }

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

    static void FindCrowding();

    void PlaceOnMesh();
    void Step(float seconds);
    Vec3 StepAlongPath(float seconds);
    void ShowPosition();

    std::unique_ptr<Path> path;
    OffMeshLink link;
    Vec3 shownPosition{0};
    Vec3 heading = FORWARD;
    Vec3 push{0};
    float pace = 0;
    bool hasPath = false;
    bool onLink = false;
};
