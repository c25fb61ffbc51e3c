/*
 * Groups the table's rows into boxes by ID and draws from a box by walking its weights. Each box
 * keeps the sum of its weights, which bounds the number drawn.
 */
#include "economy/rewards/RandomBoxManager.h"

#include "data/tables/TableRecords.h"
#include "engine/core/Random.h"

std::map<int, RandomBoxManager::RandBox> RandomBoxManager::Datas;

void RandomBoxManager::RandBox::Add(BoxReward reward) {
    Boxs.push_back(reward);
    TotalRatio += reward.Ratio;
}

// With weights 30 and 70, number 30 falls on the first reward; 31 passes it, becomes 1 and falls
// on the second.
std::optional<RandomBoxManager::Reward> RandomBoxManager::RandBox::GetRewardOrNull(int number) const {
    if (number <= 0 || number > TotalRatio) return std::nullopt;
    for (const BoxReward& reward : Boxs) {
        if (reward.Ratio >= number) return Reward(reward.RewardType, reward.RewardValue);
        number -= reward.Ratio;
    }
    return std::nullopt;
}

bool RandomBoxManager::Initialize(const std::vector<TableHeader_RandomBoxData>* rows) {
    if (!rows) return false;
    // Add appends, so without this a second load would list every reward twice.
    Clear();
    for (const auto& row : *rows) Datas[row.RandBoxID].Add({row.RewardType, row.RewardValue, row.Ratio});
    return true;
}

void RandomBoxManager::Clear() {
    Datas.clear();
}

std::optional<RandomBoxManager::Reward> RandomBoxManager::GetRewardOrNull(int boxID) {
    const auto found = Datas.find(boxID);
    if (found == Datas.end()) return std::nullopt;
    const RandBox& box = found->second;
    // A box whose total is 0 rejects whatever number comes out.
    return box.GetRewardOrNull(Random::Range(0, box.TotalRatio) + 1);
}
