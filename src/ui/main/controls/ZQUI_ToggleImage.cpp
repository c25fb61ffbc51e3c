/*
 * Flips between two states and copies the matching picture's sprite name onto NowImage; the two
 * source sprites are only read.
 */
#include "ui/main/controls/ZQUI_ToggleImage.h"

#include "engine/widgets/Sprite.h"

ZQUI_ToggleImage::eOpenState ZQUI_ToggleImage::Toggle() {
    NowState = NowState == eOpenState::Opened ? eOpenState::Closed : eOpenState::Opened;
    Refresh();
    return NowState;
}

void ZQUI_ToggleImage::Refresh() {
    NowImage->SetSpriteName((NowState == eOpenState::Closed ? CloseddImage : OpenedImage)->SpriteName());
}
