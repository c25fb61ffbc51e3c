/*
 * Plays stork deliveries one at a time from a queue. A request starts a flight at once if the
 * stork's root is inactive and otherwise waits. The bag drop moves the camera on and starts the
 * landing routine, which makes sure that the friend is created, lifts the input block and starts
 * the next flight if one is waiting.
 */
#include "flow/tutorial/ZQCinematics.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/input/ZQUserInput.h"
#include "flow/stages/InterfaceLayers.h"
#include "flow/tutorial/Tutorial.h"
#include "ui/main/UI3D_All.h"
#include "world/environment/Ground.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float FLIGHT_ZOOM = 7;
constexpr float FLIGHT_ANGLE = 12;
constexpr float LANDING_SECONDS = 2;

} // namespace

void ZQStorkEvent::OnDropBag() {
    if (OnDropBagCallBack) OnDropBagCallBack();
}

void ZQStorkEvent::OnCreateFriend() {
    // The member is emptied before the call, so a second call, from the animation or from the
    // landing routine, finds nothing to run.
    if (const auto create = std::exchange(OnCreateFriendCallBack, nullptr)) create();
}

void ZQCinematics::OnAwake() {
    Instance = this;
    StorkSeqRoot->SetActive(false);
}

void ZQCinematics::StartCreateFriendSequence(Vec3 createPos, std::function<void()> OnCreateSequenceEnd) {
    Log::Info("StartCreateFriendSequence()");
    waiting.push_back({createPos, std::move(OnCreateSequenceEnd)});
    // The root's active state serves as the busy flag, which is why it is switched off on
    // awakening.
    if (!StorkSeqRoot->IsActive()) FlyNext();
}

void ZQCinematics::FlyNext() {
    Delivery delivery = std::move(waiting.front());
    waiting.pop_front();

    if (UI3D_All::Instance) UI3D_All::Instance->SetCancelCommand();
    InterfaceLayers::SetMode(eUIMode::AllHide);
    if (Tutorial::Instance) Tutorial::Instance->ActivateTutorialUI(false);
    ZQUserInput::Instance->Block(true);

    StorkSeqRoot->SetPosition(Ground::Instance->ConvertLocalToWorld(delivery.Place));
    StorkSeqRoot->SetActive(true);
    StorkAni->SetTrigger("On");
    ZQCameraManager::Instance->SetCamera_ClickerStork(StorkTargetObject, FLIGHT_ZOOM, FLIGHT_ANGLE);
    ZQKilnSoundPlayer::Instance->FadeOutBGMVolume();
    ZQKilnSoundPlayer::Instance->PlayCreateFriendCinematic();

    StorkEvent->OnDropBagCallBack = std::bind_front(&ZQCinematics::OnBagDropped, Handle(this));
    StorkEvent->OnCreateFriendCallBack = std::move(delivery.Create);
}

void ZQCinematics::OnBagDropped() {
    ZQCameraManager::Instance->SetCamera_Clicker(StorkSeqRoot, false);
    ZQKilnSoundPlayer::Instance->PlayCreateFlower();
    StartRoutine(Land());
}

Routine ZQCinematics::Land() {
    co_await RealSeconds(LANDING_SECONDS);
    // Real time runs on through a pause and the animation does not, so its creation event may not have come.
    StorkEvent->OnCreateFriend();
    ZQUserInput::Instance->Block(false);
    ZQKilnSoundPlayer::Instance->RestoreBGMVolume();
    // This has to precede the next flight, which switches the root on again. Until here a request
    // made by the creation callback is only queued, and the check below picks it up.
    StorkSeqRoot->SetActive(false);
    if (!waiting.empty()) FlyNext();
}
