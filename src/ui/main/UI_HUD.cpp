/*
 * Keeps its node active in Clicker mode and in no other.
 */
#include "ui/main/UI_HUD.h"

#include "engine/scene/Node.h"

void UI_HUD::ChangeUIMode(eUIMode mode) {
    Owner().SetActive(mode == eUIMode::Clicker);
}
