/*
 * Ties the panel to one unit: Open stores it with a callback, and SetReleaseUnit gives up both
 * before it hides the panel.
 */
#include "ui/main/panels/DescriptionPanel.h"

#include <utility>

#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGUnit.h"

void DescriptionPanel::ChangeUIMode(eUIMode mode) {
    if (mode != eUIMode::LookAround) SetReleaseUnit();
}

void DescriptionPanel::Open(IGUnit* unit, std::function<void()> onCloseCallback) {
    Unit = unit;
    OnClose = std::move(onCloseCallback);
    Show();
    ZQKilnSoundPlayer::Instance->PlayOnOffDescription();
}

void DescriptionPanel::SetReleaseUnit() {
    // Silent when no unit is held. The nested call finds both Unit and OnClose empty, so it
    // neither sounds nor calls back again.
    if (Unit) ZQKilnSoundPlayer::Instance->PlayOnOffDescription();
    Unit = nullptr;
    // The callback changes the mode, which leads back here.
    if (const auto onClose = std::exchange(OnClose, nullptr)) onClose();
    Hide();
}
