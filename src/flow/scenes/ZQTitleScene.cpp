#include "flow/scenes/ZQTitleScene.h"

#include "data/common/PathBinder.h"
#include "data/save/UserSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "flow/game/Notices.h"
#include "flow/scenes/LastingObjects.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/effects/PeriodicShake.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float POLL_SECONDS = 0.1f;

const QPSerializationData& Save() {
    return UserSerializationData::Instance->GetSerializationData();
}

} // namespace

void ZQTitleScene::OnAwake() {
    LastingObjects::CreateAll();
    // A full disk can leave tables uncopied, and the garden drops from the save what it finds no row for.
    hasTables = TableDataManager::Load(PathBinder::TableDataPath()) && TableDataManager::IsComplete();
    if (!hasTables) {
        Log::Error("Failed to TableDataManager.Load()");
        StartRoutine(ReportDataError());
        return;
    }
    LocalLanguageManager::SelectCode = LocalLanguageManager::Known(Save().UserInfo.SelectCountryCode);
    if (!NetworkManager::Instance) return Log::Warning("!! NetworkManager is null !!");
    StartRoutine(NetworkManager::ServerLoginLoop([this] { OnServerLogin(); }));
}

void ZQTitleScene::OnStart() {
    Title->DoShow();
    Curtain->DoShow();
    // An earlier load may have succeeded before a patch broke the tables, so only this scene's own counts.
    if (!hasTables) return;
    StartRoutine(PlayTitleSequence());
    CheckLocalTime();
}

Routine ZQTitleScene::ReportDataError() {
    co_await NextFrame();
    LocalLanguageManager::SelectCode = LocalLanguageManager::Known(Save().UserInfo.SelectCountryCode);
    Notices::ShowDataError();
}

Routine ZQTitleScene::PlayTitleSequence() {
    ZQKilnSoundPlayer::Instance->PlayTitleBGM();
    Curtain->DoFadeOut(CurtainFadeInTime);
    co_await Seconds(TitleFadeWaitTime);
    Title->DoFadeOut(TitleFadeOutTime);
    co_await Seconds(TitleFadeOutTime + 1);

    CameraShake->PlayShake();
    co_await TellOfUnreadableSave();
    TouchToStart->SetActive(true);
    AnyKeyInput = false;
    while (!AnyKeyInput) co_await Seconds(POLL_SECONDS);

    Curtain->Owner().SetActive(true);
    Curtain->DoFadeIn(CurtainFadeOutTime, [] {
        ZQKilnSoundPlayer::Instance->StopTitleBGM();
        // The garden saves in its first frame, and from then on the player has seen that it is a new one.
        UserSerializationData::Instance->GetSerializationData().UnreadableSaveName.clear();
        Scenes::Load("MainScene");
    });
}

// The title is the first screen that nothing covers: the splash and the consent panel are over, and the tutorial of the
// new garden has not begun. Without a word here, a lost garden would look like a first start.
Routine ZQTitleScene::TellOfUnreadableSave() {
    const std::string kept = UserSerializationData::Instance->TakeUnreadableSaveName();
    if (kept.empty() || !UI_Popup::Instance) co_return;
    const auto text = LocalLanguageManager::GetLocalString;
    const auto closed = std::make_shared<bool>(false);
    UI_Popup::Instance->ShowPopup(text("save_unreadable_title"),
                                  Format("[929292]{0}", Format(text("save_unreadable_msg"), kept)), text("answer_ok"),
                                  [closed](auto) { *closed = true; });
    while (!*closed) co_await Seconds(POLL_SECONDS);
}

void ZQTitleScene::OnClickScreen() {
    AnyKeyInput = true;
    TouchToStart->SetActive(false);
}

void ZQTitleScene::OnQuitApp() {
    Notices::AskToQuit("[929292]", Engine::Quit);
}

void ZQTitleScene::QuitApp() {
    Engine::Quit();
}

void ZQTitleScene::OnServerLogin() {
    Notices::ApplyServerLogin();
}

void ZQTitleScene::CheckLocalTime() {
    if (APIManager::Instance) Notices::CheckDeviceClock(APIManager::Instance->GetServerTime());
}

Routine ZQTitleScene::AdConsent() {
    const UserAccountInfo& account = Save().UserAccountInfo;
    for (float waited = 0; account.InEEA == 0 && waited < WaitTimeEEALocationRequest; waited += POLL_SECONDS) {
        co_await Seconds(POLL_SECONDS);
    }
    Log::Info("Ad consent: {}", KnownOr(account.AdConsentStatus, AdConsentStatus::UNKNOWN));
}
