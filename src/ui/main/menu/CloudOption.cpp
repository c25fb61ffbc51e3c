/*
 * Writes the row's texts at the start and shows the load and save buttons only while the platform
 * reports a sign-in. That state is polled on each fixed step, so signing in or out shows up
 * without any event.
 */
#include "ui/main/menu/CloudOption.h"

#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "platform/Platform.h"

void CloudOption::RefreshPrefab() {
    Title->SetText(LocalLanguageManager::GetLocalString("cloud_title"));
    SubTitle->SetText(LocalLanguageManager::GetLocalString("cloud_subtitle"));
    Load->SetText(LocalLanguageManager::GetLocalString("restore_clouddata"));
    Save->SetText(LocalLanguageManager::GetLocalString("save_clouddata"));
    RefreshAuthState();
}

void CloudOption::RefreshAuthState() {
    const bool isSignedIn = Platform::IsSignedIn();
    LoadButtonBG->Owner().SetActive(isSignedIn);
    SaveButtonBG->Owner().SetActive(isSignedIn);
}
