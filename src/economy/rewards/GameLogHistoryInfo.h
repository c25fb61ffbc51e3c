#pragma once

#include <cstdint>
#include <string>

/// One line of the play log: what it shows and when it goes.
struct GameLogHistoryInfo {
    enum class HistoryType { Buff, Quest, Text, Max };

    /// An end tick of 0 means five seconds from now.
    GameLogHistoryInfo(int id, HistoryType type, std::string spriteName, std::string titleKey, double acquiredValue,
                       int64_t endTick);
    GameLogHistoryInfo(HistoryType type, std::string spriteName, std::string titleKey, double acquiredValue,
                       int64_t endTick);

    HistoryType SelectType;
    /// For a `Buff` line, the buff whose time it shows.
    int ID;
    /// A text key or a finished text, in which {0} stands for the amount.
    std::string TitleKey;
    std::string AtlasPath = "PreFab/Atlases/UI_All_Beta";
    /// Empty for no icon.
    std::string SpriteName;
    std::string OutlinePreFabPath;
    /// On the device's local clock.
    int64_t EndTick;
    double AcquiredValue;
};
