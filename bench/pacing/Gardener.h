#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/tables/TableEnums.h"

struct TableHeader_SkillInfo;

/// A sensible player who pays for nothing and watches no videos. It taps three times a second, takes hearts, treasures
/// and rewards, uses skills when they are ready, and in each resource saves for what adds most for its price.
class Gardener {
public:
    /// Takes the day's attendance reward, if it is still to be had.
    void Arrive();
    void PlaySecond();
    void TakeTreasures();

    /// Whether the wallet covered any level, plant or friend in the last second.
    bool CouldAfford = false;
    int Purchases = 0;
    /// By `Enum_UserPropertyType`.
    std::array<double, ToInt(Enum_UserPropertyType::Max)> Spent{};

private:
    struct Offer {
        Enum_ResourceType Resource;
        double Price;
        /// The share by which it raises an income.
        double Gain;
        /// Pays and takes it.
        std::function<void()> Buy;
    };

    static void ListTree(std::vector<Offer>& offers);
    static void ListPlants(std::vector<Offer>& offers);
    static void ListFriends(std::vector<Offer>& offers);
    /// False when it is still saving up.
    bool BuyBestOffer();

    /// False when a skill is waiting for green.
    bool UseSkills();
    bool IsWorthUsing(Enum_BuffType type) const;
    void ImproveSkill(const TableHeader_SkillInfo& skill);

    static void TakeHearts();
    static void ClaimGoals();

    /// A plant or friend is waiting for starlight.
    bool wantsNight = false;
};
