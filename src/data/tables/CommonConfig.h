/*
 * Gives typed access to a key-value table whose cells are text. An enum key is first turned into
 * its own name, after which both kinds of key take the same path. The type asked for then picks
 * the conversion at compile time: text is handed out as stored, an enumeration is parsed by member
 * name, and anything else goes to GetNumber. No result is kept between calls, so each call looks
 * the row up and parses it again.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

// The member names are the row keys, so renaming a member makes its lookup miss the row, which
// yields the empty or zero default and no error. Their order plays no part in lookups.
NAMED_ENUM(TableEnum_CommonConfig, MaxAchievementStep, DailyMissionResetTime, DailyMissionFinalRewardType,
           DailyMissionFinalRewardValue, AttendanceColumnCount, AttendanceRowCount, FreeLifeRatio, TabLifeStpireName,
           TickLifeSpriteName, CashCostSprite, GemCostSprite, GreenCostSprite, YellowCostSprite, RedCostSprite,
           StarlightCostSprite, GemPlusSprite, GreenPlusSprite, RedPlusSprite, YellowPlusSprite, StarlightPlusSprite,
           RandomBoxPlusSprite, ProductionPlusSprite, CashBtnBG, GemBtnBG, RedBtnBG, OrangeBtnBG, YellowBtnBG,
           GreenBtnBG, BlueBtnBG, StarlightBtnBG, PurpleBtnBG, LockBtnBG, RandomBoxBtnBG, ProductionBtnBG,
           FriendViewTopBG, PlantsViewTopBG, FriendViewArrowLeft, FriendViewArrowRight, PlantViewArrowLeft,
           PlantViewArrowRight, AchievementWhiteBG, AchievementGreenBG, DailyMissionWhiteBG, DailyMissionGreenBG,
           CollectionWhiteBG, CollectionGreenBG, DailyRewardGemBG, DailyRewardGreenBG, DailyRewardRedBG,
           DailyRewardStarlightBG, DailyRewardWhiteBG, DailyRewardYellowBG, GemFontColor, RedFontColor, OrangeFontColor,
           GreenFontColor, BlueFontColor, StarlightFontColor, YellowFontColor, PurpleFontColor, WhiteFontColor,
           ShopOutlinePreFabPath, GameLogOutlinePreFabPath, HorizontalIconPreFabPath, AchievementOutlinePreFabPath,
           MissionOutlinePreFabPath, CollectionOutlinePreFabPath, AttendanceOutlinePreFabPath, PlantsOutlinePreFabPath,
           FriendsOutlinePreFabPath, SkyvineOutlinePreFabPath, ShopFriendItemPreFabPath, ShopPlantItemPreFabPath,
           ShopSkyvineItemPreFabPath, SkillGridItemPreFabPath, SkillLevelUpGridItemPreFabPath,
           SkillCooltimeResetPreFabPath, StatTableItemPreFabPath, UITableSubTitlePreFabPath, BaseDistance,
           LevelDistance, BarMaximumValue, BarSpeedPerSecond, MaximumBounding, FlapPower, SkyvineCostDown,
           PlantCostDown, FriendCostDown, SkillCooltimeDown, SkillCostDown, TutorialMaxTap, TutorialMaxTreeLevel,
           HoldTapBtnBG, FacebookPackageName, TwitterPackageName, InstagramPackageName, HoldTapPlusSprite,
           CouponRewardValue, HoldTapMaxCount, TutorialRewardValue, Max);

/// Tunable values and asset names, by key. A key given as text serves composed names such as "RedBtnBG".
/// No lookup allocates.
class CommonConfig {
public:
    /// Empty when there is no such row.
    static const std::string& GetValue(TableEnum_CommonConfig key);
    static const std::string& GetValue(std::string_view key);
    // Points at the row's own Value, so it must not be kept beyond the row's life. Null means no
    // row; an empty cell gives a pointer to empty text.
    static const std::string* GetValueOrNull(std::string_view key);

    /// The value as an int, float, double, text or named enumeration. A missing row gives zero or empty text and an
    /// unknown member name `Max`; a number that cannot be read throws.
    template <class T>
    static decltype(auto) GetValue(std::string_view key) {
        // decltype(auto) lets this branch return the reference itself, so text is not copied,
        // while the other branches return by value.
        if constexpr (std::same_as<T, std::string>) {
            return GetValue(key);
        } else if constexpr (NamedEnum<T>) {
            const std::string* value = GetValueOrNull(key);
            // T needs a Max member. With members A, B and Max, the cell "B" gives B, "X" gives
            // Max, and a missing row gives the value zero.
            return static_cast<T>(value ? ParseEnum<T>(*value).value_or(T::Max) : T{});
        } else {
            return GetNumber<T>(key);
        }
    }
    template <class T>
    static decltype(auto) GetValue(TableEnum_CommonConfig key) {
        return GetValue<T>(Name(key));
    }

private:
    static std::string_view Name(TableEnum_CommonConfig key);
    template <class T>
    static T GetNumber(std::string_view key);
};
