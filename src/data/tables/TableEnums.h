#pragma once

#include "engine/core/Enum.h"

// The enumerations shared by the tables, the save and the game. Tables hold their names and saves their numbers, so
// neither may change.

NAMED_ENUM(Enum_ResourceType, None = -1, Red, Orange, Yellow, Green, Blue, Starlight, Purple, Max);
/// What the wallet holds: the resources and gems.
NAMED_ENUM(Enum_UserPropertyType, Red, Orange, Yellow, Green, Blue, Starlight, Purple, Gem, Max);
NAMED_ENUM(Enum_EventLogPropertyType, Red, Orange, Yellow, Green, Blue, Starlight, Purple, Gem, GemUsage, Max);
NAMED_ENUM(Enum_RewardType, Production, Gem, ResetCoolTime, RandomBox, Invitation, Package, Red, Buff, TimeRed, Green,
           Yellow, Starlight, Friend, Plant, Orange, Blue, Purple, TimeYellow, TimeStarlight, HoldTap, Max);

/// The kinds of progress event.
NAMED_ENUM(Enum_CollectionEvent, TreeLevelUp, FlowerLevelUp, FriendCollect, WatchVideo, TapScreen, Attendance,
           SavePoint, UseSkill, PlayTime, HighestLevelPlant, DragTree, Max);
NAMED_ENUM(Enum_BuffType, BoostLife, BoostRed, AutoTap, TimeWarp, RedBag, ChangeDayNight, ForcePlantUpdate,
           ResetSkillCooltime, HoldTap, Max);
NAMED_ENUM(Enum_Ability, BoostRedTap, BoostRedTick, BoostYellow, SkyvineCostDown, PlantCostDown, FriendCostDown,
           SkillActiveTimeUp, SkillPowerUp, SkillCooltimeDown, SkillCostDown, CreateGem, BoostStarlightTap,
           BoostStarlightTick, Max);
NAMED_ENUM(Enum_TechTargetType, None, Friend, Plant, Skyvine, FriendSpecies, PlantSpecies, SkyvineSpecies, Max);
NAMED_ENUM(Enum_AchievementIncrease, Addition, Multiplication, Max);
/// The name is also the folder of the kind's templates.
NAMED_ENUM(eUnitType, Skyvine, Flower, Friends, Treasure);

NAMED_ENUM(Enum_PaymentType, Cash, Gem, Ads, Max);
NAMED_ENUM(Enum_SalesType, ByGem, RewardAD, Cash, CashPackage, CashEventPackage, RandomBox, HoldTap, Max);
NAMED_ENUM(Enum_StoreType, Google, Apple, Max);
NAMED_ENUM(Enum_PlatformType, None, GooglePlayGames, AppleGameCenter, Facebook, Twitter, Instagram, Max);
NAMED_ENUM(Enum_BanReasonType, None, Refund, Abusing, Hack, Develope, Max);
NAMED_ENUM(AdConsentStatus, UNKNOWN, PERSONALIZED, NON_PERSONALIZED);

NAMED_ENUM(Enum_OutlinePreFabType, Achievement, DailyMission, Max);
NAMED_ENUM(Enum_ScrollViewGridType, Plant, Friend, Max);
/// `Max` is a dialog dismissed without an answer.
NAMED_ENUM(Enum_PopUpReactionType, OK, YES, NO, Max);
NAMED_ENUM(Enum_GraphicsOption, None, High, Medium, Low, Max);

/// `Max` is a finished tutorial.
NAMED_ENUM(eTutorialStep, Beginning, Clicker1, Clicker2, TreeLevelUp, PlantProduction, PlantLevelup, FriendProduction,
           Max);
NAMED_ENUM(Enum_ContiType, Description, Effect, CameraWork);
NAMED_ENUM(Enum_ContiIcon, None, AntLookUp, AntLookDown, AntSmile);
NAMED_ENUM(Enum_ContiEmotion, None, SpeechBubble, ExclamationMark, Heart);
