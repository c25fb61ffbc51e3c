#pragma once

#include <string>

#include "engine/navigation/NavMesh.h"
#include "world/characters/Character.h"
#include "world/characters/EyeBall.h"
#include "world/characters/PatrolPointManager.h"

class AudioSource;
class NavAgent;

/// A friend's figure in the garden. At its start it finds a place on the navigation mesh; then it wanders or patrols,
/// unless a group behaviour drives it. It moves along its path only while its walk animation plays.
class ZQCharacter : public Character {
public:
    /// `None` wanders, `Green` and `IceBerg` walk a loop of points, and `Flower` visits points at random.
    enum class PatrolArea { None, Green, IceBerg, Flower };

    /// Up to this grade of the tree, wanderers stay near it.
    static constexpr int BOUNDARY_LIMIT_GRADE = 8;

    void Initialize(int uniqIndex, int groupID, float speedFactor) override;
    /// A frozen figure does nothing, and its agent is disabled.
    void SetIsFreeze(bool value) override;
    /// False, with nothing changed, while the figure is frozen or its agent is disabled or off the mesh.
    bool SetDestination(Vec3 destination) override;
    bool MoveTo_All(Vec3 destination) { return SetDestination(destination); }
    /// `factor` counts only for a boost.
    void BoostSpeed(bool isBoost, float factor, bool isAutoBraking);
    float AgentRemainingDistance() const;
    /// Its body stands in another friend's, which its agent is drawing it out of.
    bool IsInAnother() const;
    /// How far from its middle others keep; 0 without an agent.
    float BodyRadius() const;
    void SetAgentMove(bool isMove);
    void SetAnimationJump(bool isJump);

    /// Sounds whatever the sound switch says.
    void PlayVoice() override;
    void ChangeEyes(EyeBall::eEmotion emotion);
    void FlickEyes();

    PatrolArea patrolArea = PatrolArea::None;
    bool UseEyeChange = false;
    /// Its position as last read, its destination, and the direction between them.
    Vec3 NowPosVec{0};
    Vec3 DestPosVec{0};
    Vec3 DelVec{0};
    std::string StateMachineName;
    float JumpDistance = 0;
    float JumpTotalTime = 0;
    float JumpDeltaTime = 0;
    /// Units a second.
    float jumpSpeed = 1.3f;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Settle();
    void StepAsideFromMates();
    void MoveOntoMesh(Vec3 near);

    void MoveInGround();
    void GoToRandomPlace();
    void GoToRandomFlower();
    void GoToNextPatrolPoint();
    void TrackArrival();
    void BeginJump();
    void ContinueJump();
    /// Times the clips to the ground covered, so that feet do not slide and a jump lands where its link ends.
    void KeepStep();

    Handle<AudioSource> voice;
    Handle<NavAgent> agent;
    Vec3 jumpStartPos{0};
    OffMeshLink offMeshLinkData;
    bool isOffMeshOn = false;
    int patrolIndex = 0;
    PatrolPointManager::Points patrolPoints;
    Handle<EyeBall> LeftEye;
    Handle<EyeBall> RightEye;
};

/// The hooks of a figure's walk state. A preview has no `ZQCharacter`, and there they do nothing.
struct WalkStateMachine {
    static constexpr std::string_view STATE_NAME = "Walk";

    static void OnStateEnter(Animator& animator);
    static void OnStateExit(Animator& animator);
};
