#pragma once

#include <string>

#include "engine/core/Enum.h"

NAMED_ENUM(AssetType, AOS, IOS, Max);

/// The versions of the app and of the tables and texts shipped in it.
struct ClientVersionValue {
    /// Three numbers joined by points.
    static const std::string BuildVersion;
    static constexpr int Revision = 3500;
    static constexpr int LocalizeVersion = 20;
    static constexpr AssetType BuildAssetType = AssetType::AOS;
};

/// The build version that the game server knows this client by.
struct VersionValues {
    static inline const std::string BuildVersion = "0.0.7";
};
