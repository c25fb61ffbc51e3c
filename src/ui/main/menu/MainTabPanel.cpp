/*
 * Keeps a strip of toggles in step with the interface mode. A mode change arrives through
 * ChangeUIMode, which marks the matching toggle and fades the strip in, or fades it out for a mode
 * outside TAB_MODES. A click goes the other way, from a toggle to InterfaceLayers::SetMode.
 */
#include "ui/main/menu/MainTabPanel.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Toggle.h"
#include "flow/stages/InterfaceLayers.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float FADE_SECONDS = 0.2f;
// Shares its index with UI_ToggleTab, so both must keep the same order: entry 1, ShopPlant, drives
// UI_ToggleTab[1].
constexpr std::array TAB_MODES{eUIMode::Skyvine, eUIMode::ShopPlant, eUIMode::ShopFriend, eUIMode::Shop};

bool HasTab(eUIMode mode) {
    return std::ranges::find(TAB_MODES, mode) != TAB_MODES.end();
}

} // namespace

void MainTabPanel::ChangeUIMode(eUIMode mode) {
    const Handle<Node> strip = Owner();
    if (!HasTab(mode)) return UI_PanelFadeInOut->DoFadeOut(FADE_SECONDS, [strip] { strip->SetActive(false); });
    ToggleTab(mode);
    strip->SetActive(true);
    UI_PanelFadeInOut->DoFadeIn(FADE_SECONDS);
}

void MainTabPanel::ToggleTab(eUIMode mode) {
    if (!HasTab(mode)) return;
    for (size_t i = 0; i < TAB_MODES.size(); ++i) UI_ToggleTab[i]->SetOnSilently(TAB_MODES[i] == mode);
}

void MainTabPanel::ExecuteTabNotify() {
    for (const Toggle* tab : UI_ToggleTab) tab->OnChange(tab->IsOn());
}

void MainTabPanel::OnClickTab(bool isOn, eUIMode mode) {
    // A toggle that goes off reports here too, and must not set its own mode.
    if (!isOn) return;
    InterfaceLayers::SetMode(mode);
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
}
