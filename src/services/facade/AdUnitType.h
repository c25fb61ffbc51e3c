#pragma once

#include "engine/core/Enum.h"

/// The places that offer a rewarded video. The names are the ad network's placement identifiers.
NAMED_ENUM(AdUnitType, RechargeSkill, OfflineBoost, ShopFreeGreen, ShopFreeGem, ShopFreeRandomBox, ShopFreeHoldTap,
           ShopFreeRedBox, Max);

NAMED_ENUM(AdStatus, None, Loading, FailLoad, Loaded, Showing, End);
