#pragma once

#include "engine/core/Enum.h"

/// What the interface shows. The order matters: hidden modes come first and tutorial modes last.
NAMED_ENUM(eUIMode, AllHide, AutoHide, Clicker, Skyvine, Stat, Attendance, Achievement, Option, Shop, ShopPlant,
           ShopFriend, Piano, Desert, Well, Glacier, Penguin, LookAround, ScreenCapture, TutorialRed,
           TutorialTreeLevelUp, TutorialPlantProduction, TutorialPlantLevelUp, TutorialFriendProduction,
           TutorialFriendDescription, Max);

/// The modes of the mini-games' own interfaces, over which nothing of the garden shows.
constexpr bool IsMiniGameMode(eUIMode mode) {
    return mode == eUIMode::Piano || mode == eUIMode::Penguin;
}
