/*
 * Writes rewards and amounts as coloured, localized text. The overloads for shop items, package
 * lines and pairs all lead to one method, which asks Describe for the wording and puts the colour
 * in front. Describe reads the value as a row ID for some kinds and as an amount for the rest.
 */
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "data/text/TextColor.h"
#include "economy/rewards/RewardAmount.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace {

// A kind that maps to no user property has no amount to name and gives nothing.
std::optional<std::string> DescribeAmount(Enum_RewardType type, double amount) {
    const Enum_UserPropertyType property = ExtensionMethods::ConvertToProperty(type);
    if (property == Enum_UserPropertyType::Max) return std::nullopt;
    return ExtensionMethods::GetResTypeLocalName(property) + ' ' + ExtensionMethods::ToCurrencyString(amount);
}

// The row is looked up only to prove that the ID exists; the text comes from the key, so ID 12
// with "plant_name_{0}" reads "plant_name_12".
template <class Record>
std::optional<std::string> DescribeRow(std::string_view keyPattern, int id) {
    if (!TableDataManager::GetValueOrNull<Record>(id)) return std::nullopt;
    return LocalLanguageManager::GetLocalString(Format(keyPattern, id));
}

std::optional<std::string> Describe(Enum_RewardType type, double value) {
    using enum Enum_RewardType;
    switch (type) {
        case Buff: {
            // The value arrives as a double but is a row ID here.
            const auto* row = TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(Truncate(value));
            if (!row) return std::nullopt;
            return LocalLanguageManager::GetLocalString(row->TitleKey);
        }
        case Friend: return DescribeRow<TableHeader_FriendsInfo>("friend_name_{0}", Truncate(value));
        case Plant: return DescribeRow<TableHeader_PlantsInfo>("plant_name_{0}", Truncate(value));
        // One fixed text serves every value of this kind.
        case HoldTap: return LocalLanguageManager::GetLocalString("shop_item_name_8");
        // Timed income is turned into its present amount first, so the text follows current
        // production.
        default: return DescribeAmount(type, RewardAmount(type, value));
    }
}

} // namespace

std::string ExtensionMethods::AmountLocalText(Enum_UserPropertyType type, double amount) {
    if (type == Enum_UserPropertyType::Max) return {};
    return Format("{0}{1} {2}", TextColor::Get(type), GetResTypeLocalName(type), ToCurrencyString(amount));
}

// Without a description the result is wholly empty, with no stray colour prefix. The quotes
// enclose the description only, not the prefix.
std::string ExtensionMethods::TakeRewardItemLocalText(Enum_RewardType type, double value, bool isDoubleQuote) {
    const std::optional<std::string> description = Describe(type, value);
    if (!description) return {};
    return Format(isDoubleQuote ? "{0}\"{1}\"" : "{0}{1}", TextColor::Get(type), *description);
}

// The item is read at once and must not be null.
std::string ExtensionMethods::TakeRewardItemLocalText(const TableHeader_ShopItemInfo* item, bool isDoubleQuote) {
    return TakeRewardItemLocalText(item->RewardType, item->RewardValue, isDoubleQuote);
}

std::string ExtensionMethods::TakeRewardItemLocalText(const TableHeader_PackageData* line, bool isDoubleQuote) {
    return TakeRewardItemLocalText(line->RewardType, line->RewardValue, isDoubleQuote);
}

std::string ExtensionMethods::TakeRewardItemLocalText(std::pair<Enum_RewardType, double> reward, bool isDoubleQuote) {
    return TakeRewardItemLocalText(reward.first, reward.second, isDoubleQuote);
}
