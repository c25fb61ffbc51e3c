/*
 * Runs the item that trades a video for the end of all skill cool-downs. The video's own cool-down
 * is read again at each redraw, and a press is accepted only when that has run out and a video is
 * loaded. When the video pays out, ResetCooltime clears the skills, starts the video's cool-down
 * and has the skill list redrawn.
 */
#include "ui/main/panels/UI_SkillCooltimeReset.h"

#include <algorithm>

#include "data/tables/TableDataManager.h"
#include "economy/goals/EventCollecter.h"
#include "economy/skills/CoolTimeManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

// The load call also reports the state, so asking whether a video is ready requests one as well.
// The redraw on every step therefore keeps asking until one is loaded.
bool IsVideoReady() {
    return APIManager::Instance && APIManager::Instance->LoadRewardAd(AdUnitType::RechargeSkill) == AdStatus::Loaded;
}

} // namespace

void UI_SkillCooltimeReset::OnAwake() {
    const auto videos = TableDataManager::Rows<TableHeader_AdsInfo>();
    const auto video = std::ranges::find(videos, Enum_RewardType::ResetCoolTime, &TableHeader_AdsInfo::RewardType);
    // With no such row, the ID and the cool-down both stay 0.
    if (video == videos.end()) return;
    AdsID = video->ID;
    CoolTime = video->CoolTime;
}

void UI_SkillCooltimeReset::RefreshTimePrefab() {
    Title->SetText(Text("skill_recharge_title"));
    Description->SetText(Text("skill_recharge_desc"));
    ShowButton();
}

void UI_SkillCooltimeReset::UpdateItem() {
    if (IsLive()) ShowButton();
}

void UI_SkillCooltimeReset::ShowButton() {
    RemainingCooltime = static_cast<float>(CoolTimeManager::GetAdsCoolTime(AdsID));
    // The fill needs both conditions, but the caption below follows the cool-down alone: with no
    // video loaded the button is empty and still carries its normal text.
    ButtonBGFill->SetFillAmount(IsVideoReady() && RemainingCooltime <= 0 ? 1 : 0);
    if (RemainingCooltime > 0) {
        ButtonLabel->SetText(Clock(RemainingCooltime));
    } else {
        ButtonLabel->SetText(Text("skill_recharge_btn"));
    }
}

void UI_SkillCooltimeReset::OnClickButton() {
    if (!IsVideoReady()) return;
    Log::Info("UI_SkillCooltimeReset.OnClickButton() - {}", RemainingCooltime);
    // Uses the time from the latest redraw, not a fresh reading.
    if (RemainingCooltime > 0) return;
    ZQKilnSoundPlayer::Instance->PlaySkillCommon();
    ButtonTween->Play();
    if (!NetworkManager::InternetReachable()) return UI_Popup::Instance->ShowRequireInternet();
    // The item may be destroyed while the video plays, so the callback holds a handle and tests it
    // first.
    APIManager::Instance->ShowRewardAds(AdUnitType::RechargeSkill, [self = Handle(this)] {
        if (self) self->ResetCooltime();
    });
}

void UI_SkillCooltimeReset::ResetCooltime() {
    for (const auto& skill : TableDataManager::Rows<TableHeader_SkillInfo>()) {
        CoolTimeManager::RemoveSkillCoolTime(skill.ID);
    }
    CoolTimeManager::AddAdsCoolTime(AdsID, CoolTime);
    // Comes after the cool-downs have changed, because the items read them from the manager as
    // they redraw.
    UI3D_All::Instance->RefreshSkillView();
    EventCollecter::Enqueue(Enum_CollectionEvent::WatchVideo, 1);
}
