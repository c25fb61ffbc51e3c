#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/tables/TableEnums.h"

class Sprite;
struct TableHeader_FriendsInfo;
struct TableHeader_PackageData;
struct TableHeader_ShopItemInfo;

/// Prints amounts, describes rewards, and converts between resources, wallet properties and reward kinds.
class ExtensionMethods {
public:
    enum class CurrencyType { Default, SI };
    enum class ColorMask : uint32_t {
        RedBits = 0xFF000000,
        GreenBits = 0x00FF0000,
        BlueBits = 0x0000FF00,
        AlphaBits = 0x000000FF,
    };

    /// One unit for each power of 1000, enough for every finite amount.
    using Units = std::array<std::string, 103>;
    static const Units CurrencyUnits;
    static const Units SI;
    static constexpr std::string_view Zero = "0";

    /// "999", "1A", "1.50A", "1.23B". Short enough never to allocate.
    static std::string ToCurrencyString(double number, CurrencyType type = CurrencyType::Default);
    /// The inverse; throws for a text that is no amount.
    static double ToCurrencyDouble(std::string_view text, CurrencyType type = CurrencyType::Default);
    /// The power of ten that the number has reached; 0 when it has none.
    static int GetExponentValue(double number);
    /// Makes "a.b.c" comparable; any other shape gives 0.
    static uint64_t MakeVersion(std::string_view version);
    /// One channel of the colour 0xRRGGBBAA.
    static uint8_t GetColor(uint32_t color, ColorMask mask);

    /// A colour tag and the reward's description; empty for a kind without one or a missing row.
    /// Hours of income are worth the current production, so the economy defines these (RewardTexts.cpp).
    static std::string TakeRewardItemLocalText(Enum_RewardType type, double value, bool isDoubleQuote = false);
    static std::string TakeRewardItemLocalText(const TableHeader_ShopItemInfo* item, bool isDoubleQuote = false);
    static std::string TakeRewardItemLocalText(const TableHeader_PackageData* line, bool isDoubleQuote = false);
    static std::string TakeRewardItemLocalText(std::pair<Enum_RewardType, double> reward, bool isDoubleQuote = false);
    /// The colour tag, name and amount of a kind held in the wallet, for an amount already worked out.
    static std::string AmountLocalText(Enum_UserPropertyType type, double amount);
    static const std::string& GetResTypeLocalName(Enum_UserPropertyType type);
    static std::string ToAbilityNameString(const TableHeader_FriendsInfo* row);
    /// Shows a sprite at the size it has in its atlas.
    static void ResTypeSet(Sprite& sprite, std::string_view name);

    // What has no counterpart gives `Max`, or `None` for a resource.
    static Enum_UserPropertyType ConvertToProperty(Enum_RewardType type);
    static Enum_UserPropertyType ConvertToProperty(Enum_ResourceType type);
    static Enum_RewardType ConvertToRewardType(Enum_UserPropertyType type);
    static Enum_RewardType ConvertToRewardType(Enum_ResourceType type);
    static Enum_ResourceType ConvertToResourceType(Enum_UserPropertyType type);
    /// The resource whose production is raised by a friend bought with `type`.
    static Enum_ResourceType GetFriendsPowResourceType(Enum_ResourceType type);
    static Enum_ResourceType GetPlantsTickResourceType(Enum_ResourceType type) { return type; }
};
