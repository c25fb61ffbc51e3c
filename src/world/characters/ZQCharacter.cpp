/*
 * Places a figure on the navigation mesh and then, frame by frame, chooses its destinations,
 * follows its walk, carries it over mesh links and fits the animation's speed to the movement.
 * Settle comes before the first destination, since SetDestination refuses one while the agent is
 * missing or off the mesh. SetDestination raises IsMoving and the walk animation, and for
 * wanderers and flower visitors TrackArrival lowers both once the path is used up. The agent is
 * stopped or released by the walk state's hooks, by jumps and by thawing, while freezing holds it,
 * so these have to leave it in agreement.
 */
#include "world/characters/ZQCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "flow/game/ZQGameManager.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

constexpr float PLACEMENT_REACH = 1;
/// A patroller heads for its next point this far before it reaches the present one.
constexpr float PATROL_TURN_DISTANCE = 0.8f;
/// How far from a young tree its friends stray, for each of its grades.
constexpr float LEASH_PER_GRADE = 0.5f;
constexpr int FRAMES_PER_BLINK = 100;
/// The length of every friend's jump clip, which holds one arc.
constexpr float JUMP_CLIP_SECONDS = 0.8f;
/// Bounds of the walk clip's playback speed; it is drawn for the figure's base speed.
constexpr float SLOWEST_STEP = 0.6f;
constexpr float QUICKEST_STEP = 2.2f;

IGSkyvine* TreeOrNull() {
    return ZQGameManager::Instance ? ZQGameManager::Instance->Skyvine.Get() : nullptr;
}

bool IsSameToATenth(Vec3 a, Vec3 b) {
    return glm::round(a * 10.0f) == glm::round(b * 10.0f);
}

} // namespace

void ZQCharacter::OnAwake() {
    Speed = 3;
    RangeDistance = 3;
    RotSpeed = 8;
    RestartMoveTimer();
    voice = Owner().Get<AudioSource>();
    // Without UseEyeChange both eye handles stay unset, and the eye methods pass over them.
    if (!UseEyeChange) return;
    for (EyeBall* eye : Owner().GetAllInChildren<EyeBall>()) {
        (eye->EyeBallSide == EyeBall::eSide::Right ? RightEye : LeftEye) = eye;
    }
}

void ZQCharacter::Initialize(int uniqIndex, int groupID, float speedFactor) {
    Character::Initialize(uniqIndex, groupID, speedFactor);
    // Slow figures stray less: a speed of 0.4 gives a range of 2, and from 0.6 upwards the range
    // stays at 3.
    RangeDistance = std::min(Speed * 5, 3.0f);
}

void ZQCharacter::OnStart() {
    NowPosVec = Owner().Position();
    Settle();

    const Handle<PatrolPointManager>& points = PatrolPointManager::Instance;
    switch (patrolArea) {
        case PatrolArea::None: return GoToRandomPlace();
        case PatrolArea::Flower: patrolPoints = points->FlowerPatrolPoints; return GoToRandomFlower();
        case PatrolArea::Green: patrolPoints = points->GreenPatrolPoints; break;
        case PatrolArea::IceBerg: patrolPoints = points->IceBergPatrolPoints; break;
    }
    // Loop walkers turn to the next point before they reach the present one, so they should not
    // slow down for it.
    if (agent) agent->AutoBraking = false;
    GoToNextPatrolPoint();
}

void ZQCharacter::Settle() {
    agent = Owner().Get<NavAgent>();
    if (!agent) return;
    agent->Speed = Speed;
    // The same half of the speed that BoostSpeed returns to when a boost ends.
    agent->Acceleration = Speed * 0.5f;

    const UnitManager* units = UnitCreator::UnitManager;
    // Only a figure without an animator whose group counts at least two steps aside; any other
    // takes the mesh point nearest to where it stands.
    if (!CharacterAnimator && units && units->GetGroupHeadCount(GroupID) >= 2) {
        StepAsideFromMates();
    } else {
        MoveOntoMesh(NowPosVec);
    }
    // The agent also gives the figure the mesh's height, which raises a hippo that was saved under water.
    agent->IsHeld = IsFreeze();
    // Enabled last, so that the agent starts with the place, speed and hold set above.
    agent->SetEnabled(true);
}

// Goes through the mates once and moves on by an agent's radius in x and z from each one that
// stands on the same spot. With a radius of 0.3 and a mate at x 2, z 2, the new spot is 2.3, 2.3,
// and the mates after it in the list are compared with that.
void ZQCharacter::StepAsideFromMates() {
    const auto mates = UnitCreator::UnitManager->GetPositionInfos(GroupID).value_or(UnitManager::PositionInfos());
    Vec3 spot = NowPosVec;
    for (const auto& [index, position] : mates) {
        if (index == UniqIndex || !IsSameToATenth(spot, position)) continue;
        spot = {position.x + agent->Radius, NowPosVec.y, position.z + agent->Radius};
        MoveOntoMesh(spot);
    }
}

// Takes only x and z from the mesh and keeps the figure's own height. With no mesh within reach
// the figure stays where it is.
void ZQCharacter::MoveOntoMesh(Vec3 near) {
    const std::optional<Vec3> found = NavMesh::Sample(near, PLACEMENT_REACH, agent->Wades);
    if (!found) return;
    Owner().SetPosition({found->x, Owner().Position().y, found->z});
    NowPosVec = Owner().Position();
}

void ZQCharacter::OnFrame() {
    if (IsFreeze()) return;

    if (patrolArea == PatrolArea::None) {
        MoveInGround();
    } else if (patrolArea == PatrolArea::Flower) {
        if (IsMoving) TrackArrival();
        if (IsMoveDue()) {
            GoToRandomFlower();
            RestartMoveTimer();
        }
    } else if (agent && agent->IsOnMesh() && agent->IsWithin(PATROL_TURN_DISTANCE)) {
        GoToNextPatrolPoint();
    }
    // Comes after the movement, so that a jump begun or ended in this frame already counts for the
    // clip's speed.
    KeepStep();

    // A chance of one in a hundred in each frame, so the pace of blinking follows the frame rate.
    if (Random::Range(0, FRAMES_PER_BLINK) == 0) {
        FlickEyes();
        using Emotion = EyeBall::eEmotion;
        // The upper bound is exclusive, hence the + 1: the draw runs from Faint, 1, to Sad, 5, and
        // leaves out Normal, 0.
        ChangeEyes(static_cast<Emotion>(Random::Range(ToInt(Emotion::Faint), ToInt(Emotion::Sad) + 1)));
    }
}

void ZQCharacter::MoveInGround() {
    // A jump under way is carried on even during a unique behaviour, which holds back only the
    // random walks below.
    if (isOffMeshOn) {
        ContinueJump();
    } else if (IsMoving) {
        agent->IsOnLink() ? BeginJump() : TrackArrival();
    }
    if (IsUniqueBehavior || !IsMoveDue()) return;
    GoToRandomPlace();
    RestartMoveTimer();
}

void ZQCharacter::GoToRandomPlace() {
    const float x = Random::Range(-RangeDistance, RangeDistance);
    const float z = Random::Range(-RangeDistance, RangeDistance);
    Vec3 place = NowPosVec + Vec3(x, 0, z);

    const IGSkyvine* tree = TreeOrNull();
    const Node* model = tree ? tree->GetActiveModel() : nullptr;
    // Pulls the place in towards the tree: at grade 4 it lies at most 4 * 0.5 = 2 units from the
    // model, at grade 8 at most 4. Above that grade there is no leash.
    if (model && tree->ModelGrade() <= BOUNDARY_LIMIT_GRADE) {
        place = MoveTowards(model->Position(), place, static_cast<float>(tree->ModelGrade()) * LEASH_PER_GRADE);
    }
    // A place out in the pond or over the rim would draw the figure to the nearest shore or margin, where wanderers
    // would gather; it waits for its next turn instead.
    if (agent && !NavMesh::Sample(place, PLACEMENT_REACH, agent->Wades)) return;
    SetDestination(place);
}

void ZQCharacter::GoToRandomFlower() {
    if (patrolPoints.empty()) return;
    const IGSkyvine* tree = TreeOrNull();
    const int grade = tree ? tree->ModelGrade() : 1;
    // Grade 3 draws from points 0 to 3, capped by the number of points there are. Without a tree
    // the grade counts as 1, which opens points 0 and 1.
    patrolIndex = Random::Range(0, std::min(grade + 1, static_cast<int>(patrolPoints.size())));
    SetDestination(patrolPoints[patrolIndex]->Position());
}

void ZQCharacter::GoToNextPatrolPoint() {
    if (patrolPoints.empty()) return;
    // The index names the point to go to next and moves on after use, so the first call heads for
    // point 0 and the last point leads back to it.
    SetDestination(patrolPoints[patrolIndex]->Position());
    patrolIndex = (patrolIndex + 1) % static_cast<int>(patrolPoints.size());
}

// To be called only while IsMoving, which SetDestination raises only with an agent; the agent is
// used here unchecked.
void ZQCharacter::TrackArrival() {
    if (agent->HasPath()) {
        // Measured from the position read the time before, which the next line then replaces.
        DelVec = Normalized(DestPosVec - NowPosVec);
        NowPosVec = Owner().Position();
    } else {
        IsMoving = false;
        SetAnimationMove(false);
    }
}

void ZQCharacter::BeginJump() {
    isOffMeshOn = true;
    offMeshLinkData = agent->CurrentLink();
    jumpStartPos = Owner().Position();
    JumpDistance = glm::distance(jumpStartPos, offMeshLinkData.End);
    JumpDeltaTime = 0;
    // A link of 2.6 units at 1.3 units a second takes 2 seconds.
    JumpTotalTime = JumpDistance / jumpSpeed;
    // The agent is stopped for the jump because ContinueJump sets the position itself.
    SetAgentMove(false);
    // Looks at the landing point at the height of the start, so that the figure turns without
    // tilting up or down.
    Owner().LookAt({offMeshLinkData.End.x, jumpStartPos.y, offMeshLinkData.End.z});
    SetAnimationJump(true);
}

void ZQCharacter::ContinueJump() {
    JumpDeltaTime += Time::Delta();
    // For a link of no length the total time is 0, so this fails at once and the division below is
    // never reached.
    if (JumpDeltaTime < JumpTotalTime) {
        Owner().SetPosition(Lerp(jumpStartPos, offMeshLinkData.End, JumpDeltaTime / JumpTotalTime));
        return;
    }
    // The last frame seldom falls exactly on the end of the jump, so the figure is set there
    // before the agent takes over again.
    Owner().SetPosition(offMeshLinkData.End);
    agent->CompleteLink();
    SetAgentMove(true);
    isOffMeshOn = false;
    SetAnimationJump(false);
    SetAnimationMove(true);
}

void ZQCharacter::KeepStep() {
    if (!CharacterAnimator || !agent) return;
    float rate = 1;
    if (isOffMeshOn && JumpTotalTime > 0) {
        // One arc of the clip has to fill the whole jump: a jump of 2 seconds plays it at 0.8 / 2
        // = 0.4 of its speed.
        rate = JUMP_CLIP_SECONDS / JumpTotalTime;
    } else if (IsMoving && !agent->IsStopped && Speed > 0) {
        // Walking at base speed gives 1; a runner boosted to three times that is held to 2.2. A
        // figure that stands or is stopped keeps the rate of 1.
        rate = Clamp(glm::length(agent->Velocity()) / Speed, SLOWEST_STEP, QUICKEST_STEP);
    }
    CharacterAnimator->Speed = rate;
}

void ZQCharacter::SetIsFreeze(bool value) {
    Character::SetIsFreeze(value);
    // OnFrame does nothing while the figure is frozen, so KeepStep's last rate would otherwise
    // stay on.
    if (CharacterAnimator) CharacterAnimator->Speed = 1;
    // Held rather than disabled, so that the others still keep out of its body where it stands.
    if (agent) agent->IsHeld = value;
    // The old walk must not resume after thawing; TrackArrival then finds no path and ends it for
    // a wanderer.
    if (agent && value) agent->ResetPath();
    // The walk state may have been entered while the agent was held.
    if (!value) SetAgentMove(true);
    // A disabled agent forgets its link, so a jump under way cannot be finished.
    if (value && std::exchange(isOffMeshOn, false)) SetAnimationJump(false);
}

bool ZQCharacter::SetDestination(Vec3 destination) {
    if (!agent || IsFreeze() || !agent->IsOnMesh()) return false;
    DestPosVec = destination;
    // A destination that the agent turns down lowers IsMoving too, so a routine waiting for the
    // arrival does not wait for ever.
    IsMoving = agent->SetDestination(destination);
    if (IsMoving) SetAnimationMove(true);
    return IsMoving;
}

// Speed itself stays untouched, so boosts do not add up and KeepStep can measure against it. With
// a Speed of 2 and a factor of 3 the agent gets a speed of 6 and an acceleration of 3.9; without a
// boost, 2 and 1.
void ZQCharacter::BoostSpeed(bool isBoost, float factor, bool isAutoBraking) {
    if (!agent) return;
    agent->Speed = isBoost ? Speed * factor : Speed;
    agent->Acceleration = agent->Speed * (isBoost ? 0.65f : 0.5f);
    agent->AutoBraking = isAutoBraking;
}

bool ZQCharacter::IsInAnother() const {
    return agent && agent->IsLive() && agent->IsInAnother();
}

float ZQCharacter::BodyRadius() const {
    return agent ? agent->Radius : 0;
}

float ZQCharacter::AgentRemainingDistance() const {
    return agent && agent->IsLive() ? agent->RemainingDistance() : 0;
}

void ZQCharacter::SetAgentMove(bool isMove) {
    if (agent && agent->IsEnabled()) agent->IsStopped = !isMove;
}

void ZQCharacter::SetAnimationJump(bool isJump) {
    if (CharacterAnimator) CharacterAnimator->SetBool("jump", isJump);
}

void ZQCharacter::PlayVoice() {
    if (voice) voice->Play();
}

void ZQCharacter::ChangeEyes(EyeBall::eEmotion emotion) {
    for (EyeBall* eye : {LeftEye, RightEye}) {
        if (UseEyeChange && eye) eye->ChangeEyeBall(emotion);
    }
}

void ZQCharacter::FlickEyes() {
    for (EyeBall* eye : {LeftEye, RightEye}) {
        Animator* lid = UseEyeChange && eye ? eye->Owner().Get<Animator>() : nullptr;
        if (lid) lid->SetTrigger("Flick");
    }
}

// SetDestination only asks for the walk animation; releasing the agent here, once the state is
// entered, keeps the figure from sliding along in another pose.
void WalkStateMachine::OnStateEnter(Animator& animator) {
    if (auto* figure = animator.Owner().Get<ZQCharacter>()) figure->SetAgentMove(true);
}

void WalkStateMachine::OnStateExit(Animator& animator) {
    if (auto* figure = animator.Owner().Get<ZQCharacter>()) figure->SetAgentMove(false);
}
