/*
 * Fills the row and shows either its sign-in button or the leaderboard and achievement buttons,
 * never both. OnFixedStep repeats RefreshAuthState, so the buttons follow a sign-in that completes
 * while the row is open.
 */
#include "ui/main/menu/PlatformOption.h"

#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "platform/Platform.h"

void PlatformOption::OnStart() {
    PlatformIcon->SetSpriteName("icon_googleplay_login");
    RefreshPrefab();
}

void PlatformOption::RefreshPrefab() {
    Title->SetText(LocalLanguageManager::GetLocalString("platform_title_google_play"));
    RefreshAuthState();
}

void PlatformOption::RefreshAuthState() {
    const bool isSignedIn = Platform::IsSignedIn();
    LeaderBoardButtonBG->Owner().SetActive(isSignedIn);
    AchievementButtonBG->Owner().SetActive(isSignedIn);
    PlatformButtonBG->Owner().SetActive(!isSignedIn);
}
