/*
 * Converts between the enums of resources, wallet properties and rewards, and builds the localised
 * names of properties and friend abilities. The wallet property is the middle step: a resource
 * reaches its reward kind through it. Several conversions rest on the numbering of the enums, so a
 * member that moves must be matched here.
 */
#include "data/text/ExtensionMethods.h"

#include "data/tables/TableRecords.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"

uint8_t ExtensionMethods::GetColor(uint32_t color, ColorMask mask) {
    // The cast keeps the low eight bits after the shift, so 0x11223344 with `GreenBits` becomes
    // 0x1122 and then 0x22.
    switch (mask) {
        case ColorMask::RedBits: return static_cast<uint8_t>(color >> 24);
        case ColorMask::GreenBits: return static_cast<uint8_t>(color >> 16);
        case ColorMask::BlueBits: return static_cast<uint8_t>(color >> 8);
        case ColorMask::AlphaBits: return static_cast<uint8_t>(color);
    }
    return 0;
}

const std::string& ExtensionMethods::GetResTypeLocalName(Enum_UserPropertyType type) {
    // Built once, on the first call, with the member's value as the index.
    static const auto keys = [] {
        std::array<std::string, ToInt(Enum_UserPropertyType::Max) + 1> made;
        for (const EnumMember& member : EnumMembers<Enum_UserPropertyType>()) {
            made[member.Value] = "res_name_" + ToLower(member.Name);
        }
        return made;
    }();
    // A value past `Max` is clamped to the last slot.
    return LocalLanguageManager::GetLocalString(keys[std::min(static_cast<size_t>(type), keys.size() - 1)]);
}

std::string ExtensionMethods::ToAbilityNameString(const TableHeader_FriendsInfo* row) {
    const Enum_Ability ability = row->AbilityType;
    if (ability >= Enum_Ability::Max) return {};
    // The reference outlives the temporary key, because the text belongs to the table or to the
    // manager's kept keys.
    const std::string& name = LocalLanguageManager::GetLocalString("ability_name_" + ToLower(EnumName(ability)));
    // Abilities in this range act on one skill, and their text is a pattern that takes the skill's
    // name.
    if (ability < Enum_Ability::SkillActiveTimeUp || ability > Enum_Ability::SkillCostDown) return name;
    return Format(name, LocalLanguageManager::GetLocalString(Format("skill_name_{0}", row->TargetID)));
}

Enum_UserPropertyType ExtensionMethods::ConvertToProperty(Enum_RewardType type) {
    using enum Enum_RewardType;
    // The timed kinds share the property of the plain ones, so `TimeRed` converted there and back
    // is `Red`.
    switch (type) {
        case Gem: return Enum_UserPropertyType::Gem;
        case Red:
        case TimeRed: return Enum_UserPropertyType::Red;
        case Orange: return Enum_UserPropertyType::Orange;
        case Yellow:
        case TimeYellow: return Enum_UserPropertyType::Yellow;
        case Green: return Enum_UserPropertyType::Green;
        case Blue: return Enum_UserPropertyType::Blue;
        case Starlight:
        case TimeStarlight: return Enum_UserPropertyType::Starlight;
        case Purple: return Enum_UserPropertyType::Purple;
        default: return Enum_UserPropertyType::Max;
    }
}

Enum_UserPropertyType ExtensionMethods::ConvertToProperty(Enum_ResourceType type) {
    const bool isResource = type >= Enum_ResourceType::Red && type <= Enum_ResourceType::Purple;
    // The cast needs both enums to number `Red` to `Purple` alike.
    return isResource ? static_cast<Enum_UserPropertyType>(type) : Enum_UserPropertyType::Max;
}

Enum_RewardType ExtensionMethods::ConvertToRewardType(Enum_UserPropertyType type) {
    using enum Enum_RewardType;
    // In the order of `Enum_UserPropertyType`, which indexes it; `Max` falls past the end.
    constexpr Enum_RewardType REWARDS[] = {Red, Orange, Yellow, Green, Blue, Starlight, Purple, Gem};
    return static_cast<size_t>(type) < std::size(REWARDS) ? REWARDS[ToInt(type)] : Max;
}

Enum_RewardType ExtensionMethods::ConvertToRewardType(Enum_ResourceType type) {
    return ConvertToRewardType(ConvertToProperty(type));
}

Enum_ResourceType ExtensionMethods::ConvertToResourceType(Enum_UserPropertyType type) {
    // `Gem` lies past `Purple` and so gives `None`.
    const bool isResource = type >= Enum_UserPropertyType::Red && type <= Enum_UserPropertyType::Purple;
    return isResource ? static_cast<Enum_ResourceType>(type) : Enum_ResourceType::None;
}

Enum_ResourceType ExtensionMethods::GetFriendsPowResourceType(Enum_ResourceType type) {
    return type == Enum_ResourceType::Yellow ? Enum_ResourceType::Red : type;
}
