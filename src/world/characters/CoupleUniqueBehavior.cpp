/*
 * Pairs figures of the same group and lets one of the pair trail the other. A member registers at
 * its start; once a group holds two singles, the earlier becomes the leader and the later runs
 * `Follow`, which checks the distance every 1.5 seconds until the partner is gone.
 */
#include "world/characters/CoupleUniqueBehavior.h"

#include <algorithm>

#include "world/characters/ZQCharacter.h"
#include "world/units/IGFriends.h"
#include "world/units/UnitCreator.h"

namespace {

constexpr float FOLLOW_INTERVAL = 1.5f;

} // namespace

void CoupleAIListener::OnStart() {
    AIListener::OnStart();
    if (rootCharacter) CoupleUniqueBehavior::AttachListener(rootCharacter->GroupID, *this);
}

void CoupleAIListener::Detach() {
    AIListener::Detach();
    listenerCoroutine.Stop();
}

void CoupleAIListener::UpdateBehaviour() {
    if (!rootCharacter || IsLeader) return;
    rootCharacter->IsUniqueBehavior = true;
    ReplaceRoutine(Follow());
}

Routine CoupleAIListener::Follow() {
    bool isLoveShown = false;
    while (Partner) {
        const Vec3 partner = Partner->Owner().Position();
        // Bodies that touch are still their two radii apart, so the limit grows with them: radii
        // of 0.4 and 0.6 touch at 1, and the follower rests below 1 plus `boundaryPastTouch`, or
        // below `boundary` if that is larger.
        const float touch =
            rootCharacter->BodyRadius() + (Partner->rootCharacter ? Partner->rootCharacter->BodyRadius() : 0);
        const bool isApart =
            glm::distance(Owner().Position(), partner) >= std::max(boundary, touch + boundaryPastTouch);
        if (isApart) {
            rootCharacter->MoveTo_All(partner);
        } else {
            rootCharacter->SetAnimationMove(false);
        }
        // The bubble is touched only on a change; love shows while the follower walks after its
        // partner.
        if (std::exchange(isLoveShown, isApart) != isApart) ShowLove(isApart);
        co_await Seconds(FOLLOW_INTERVAL);
    }

    // The partner was removed from the garden.
    if (isLoveShown) ShowLove(false);
    // The override would stop `listenerCoroutine`, which is this very routine, so only the base
    // part runs.
    AIListener::Detach();
}

void CoupleAIListener::ShowLove(bool isShown) {
    IGUnit* unit = UnitCreator::Instance ? UnitCreator::Instance->GetUnit(rootCharacter->UniqIndex) : nullptr;
    if (auto* lover = dynamic_cast<IGFriends*>(unit)) {
        lover->SetBubbleEmotion(isShown, isShown ? EyeBall::eEmotion::Love : EyeBall::eEmotion::Normal);
    }
}

void CoupleUniqueBehavior::AttachListener(int groupID, CoupleAIListener& member) {
    std::vector<Handle<CoupleAIListener>>& group = Listeners[groupID];
    group.emplace_back(member);

    const auto isSingle = [](const CoupleAIListener* other) { return other && !other->IsCoupleRing(); };
    const auto first = std::ranges::find_if(group, isSingle);
    // The search cannot go on from `first + 1` when there is no first. A third member beside a
    // couple finds no second single and waits for a fourth.
    const auto second = first == group.end() ? first : std::find_if(first + 1, group.end(), isSingle);
    if (second == group.end()) return;

    CoupleAIListener& leader = **first;
    CoupleAIListener& follower = **second;
    // Ends any following left over from an earlier partner.
    leader.Detach();
    leader.IsLeader = true;
    leader.Partner = follower;
    follower.IsLeader = false;
    follower.Partner = leader;
    // Comes last, as it does nothing for a leader, and `Follow` ends at once without a partner.
    follower.UpdateBehaviour();
}

void CoupleUniqueBehavior::Clear() {
    for (const auto& [groupID, group] : Listeners) {
        for (CoupleAIListener* member : group) {
            // Stops the routines of followers before the list forgets them.
            if (member) member->Detach();
        }
    }
    Listeners.clear();
}
