#pragma once

#include <array>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

/// The colour tag to put before an amount of each kind. Every tag is empty while the scene has no `TextColor`.
class TextColor : public Component {
public:
    static inline Handle<TextColor> Instance;

    void OnAwake() override { Instance = this; }

    static const std::string& Get(Enum_UserPropertyType type);
    /// Kinds that the wallet does not hold are gray.
    static const std::string& Get(Enum_ResourceType type);
    static const std::string& Get(Enum_RewardType type);

    static const std::string& RED() { return Get(Enum_UserPropertyType::Red); }
    static const std::string& ORANGE() { return Get(Enum_UserPropertyType::Orange); }
    static const std::string& YELLOW() { return Get(Enum_UserPropertyType::Yellow); }
    static const std::string& GREEN() { return Get(Enum_UserPropertyType::Green); }
    static const std::string& BLUE() { return Get(Enum_UserPropertyType::Blue); }
    static const std::string& STARLIGHT() { return Get(Enum_UserPropertyType::Starlight); }
    static const std::string& PURPLE() { return Get(Enum_UserPropertyType::Purple); }
    static const std::string& GEM() { return Get(Enum_UserPropertyType::Gem); }
    static const std::string& GRAY() { return Get(Enum_UserPropertyType::Max); }

    /// In the order of `Enum_UserPropertyType`, then gray. The defaults are dark enough to read on a cream card.
    std::array<std::string, 9> Colors = {"[E04F4C]", "[E5812B]", "[C99210]", "[3F9F55]", "[3E8FC9]",
                                         "[7F6DE6]", "[A65CC4]", "[1FA3BF]", "[8C7B6B]"};
};
