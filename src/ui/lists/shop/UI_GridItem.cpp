/*
 * Tracks a grid cell's selection and visibility, and holds a requested redraw until the cell is
 * shown.
 */
#include "ui/lists/shop/UI_GridItem.h"

#include <utility>

#include "engine/scene/Node.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float SELECTED_SCALE = 1.5f;

} // namespace

void UI_GridItem::OnItemSelect() {
    // The exchange hands back the earlier flag, so selecting an already selected cell makes no
    // second click.
    if (!std::exchange(IsSelected, true)) ZQKilnSoundPlayer::Instance->PlayMenuClick();
    Owner().SetLocalScale(SELECTED_SCALE);
}

void UI_GridItem::OnItemRelease() {
    IsSelected = false;
    Owner().SetLocalScale(1);
}

void UI_GridItem::OnFadeIn() {
    IsShow = true;
    Owner().SetActive(true);
    if (ReserveRefresh) OnRefresh();
}

void UI_GridItem::OnFadeOut() {
    IsShow = false;
    Owner().SetActive(false);
}

// The request is noted first; `OnRefresh` clears it, or `OnFadeIn` finds it later.
void UI_GridItem::OnReserveRefresh() {
    ReserveRefresh = true;
    if (IsShow) OnRefresh();
}
