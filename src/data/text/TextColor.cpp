/*
 * Finds the colour tag of a kind by its wallet property, which indexes the `Colors` of the scene's
 * component. Resources and rewards are converted first; without a counterpart they become `Max`,
 * the gray last entry.
 */
#include "data/text/TextColor.h"

#include "data/text/ExtensionMethods.h"

const std::string& TextColor::Get(Enum_UserPropertyType type) {
    static const std::string none;
    const auto index = static_cast<size_t>(type);
    return Instance && index < Instance->Colors.size() ? Instance->Colors[index] : none;
}

const std::string& TextColor::Get(Enum_ResourceType type) {
    return Get(ExtensionMethods::ConvertToProperty(type));
}

const std::string& TextColor::Get(Enum_RewardType type) {
    return Get(ExtensionMethods::ConvertToProperty(type));
}
