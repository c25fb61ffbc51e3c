#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "data/tables/TableEnums.h"

struct TableHeader_RandomBoxData;

/// Weighted draws among the rewards of the random-box table.
class RandomBoxManager {
public:
    using Reward = std::pair<Enum_RewardType, double>;

    struct BoxReward {
        Enum_RewardType RewardType;
        double RewardValue;
        int Ratio;
    };

    struct RandBox {
        void Add(BoxReward reward);
        /// The reward that a number from 1 to `TotalRatio` falls on.
        std::optional<Reward> GetRewardOrNull(int number) const;

        int TotalRatio = 0;
        std::vector<BoxReward> Boxs;
    };

    /// Rebuilds the boxes; false, changing nothing, when the table is missing.
    static bool Initialize(const std::vector<TableHeader_RandomBoxData>* rows);
    static void Clear();
    /// Draws one reward; nothing from an unknown box or one without weights.
    static std::optional<Reward> GetRewardOrNull(int boxID);

private:
    static std::map<int, RandBox> Datas;
};
