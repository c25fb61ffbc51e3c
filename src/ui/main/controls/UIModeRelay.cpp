/*
 * Polls the screen layer's mode each late frame, so of several changes between two polls only the
 * last is reported.
 */
#include "ui/main/controls/UIModeRelay.h"

#include "flow/game/ZQGameManager.h"
#include "ui/main/UI_All.h"

void UIModeRelay::OnLateFrame() {
    if (!ZQGameManager::Instance->EnterGame || UI_All::Instance->NowMode == told) return;
    told = UI_All::Instance->NowMode;
    onChange(told);
}
