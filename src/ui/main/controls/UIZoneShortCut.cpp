/*
 * Builds the button's sprite name from the area's enum name in lower case.
 */
#include "ui/main/controls/UIZoneShortCut.h"

#include "engine/core/Format.h"
#include "engine/widgets/Button.h"

void UIZoneShortCut::SetZoneIcon(LookAround::eArea area) {
    IconSprite->SetNormalSprite("icon_zone_" + ToLower(EnumName(area)));
}
