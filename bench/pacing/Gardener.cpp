/*
 * Plays by calling the game's managers directly, one simulated second at a time. Each second it
 * uses skills, earns by tapping or rubbing, collects what is due and then shops. Shopping turns
 * every possible purchase into an offer with a price, a gain and a function that carries it out,
 * and picks the best offer for each resource. What the shopping finds also sets `wantsNight`,
 * which steers the skills of the following second.
 */
#include "pacing/Gardener.h"

#include <algorithm>
#include <cmath>

#include "data/common/IGConstValue.h"
#include "data/tables/TableDataManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "economy/goals/EventCollecter.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/tech/TechManager.h"
#include "engine/core/Time.h"
#include "flow/game/ZQGameManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/IGFriends.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

using enum Enum_ResourceType;

constexpr int TAPS_PER_SECOND = 3;
constexpr int RUBS_PER_SECOND = 2;
constexpr int PURCHASES_PER_SECOND = 4;
/// How long it will wait for yellow rather than raise the income.
constexpr double PATIENCE_SECONDS = 4 * 3600;
/// What a kind of plant or friend that the garden lacks is worth beyond its yield.
constexpr double NOVELTY_GAIN = 0.5;

ZQGameManager& Game() {
    return *ZQGameManager::Instance;
}

/// What one more level adds, with its share of the next cap's bonus.
double YieldOfNextLevel(const IGLevelUpObject& unit) {
    // The bonus is spread as equal factors, so that `LevelUpCap` of them multiply to the whole
    // scale. With a scale of 2 and a cap of 25, each level would count as a factor of about 1.028,
    // or 2.8 % of the current yield.
    const double perLevel = std::pow(unit.UnitLevelupInfo->AcqResScale_OnLevelUpCap, 1.0 / IGConstValue::LevelUpCap);
    return unit.GetAdditionalRes() + unit.GetCurrentRes() * (perLevel - 1);
}

double TickBase(Enum_ResourceType resource) {
    if (resource == Red) return CoefficientManager::RedTickBase();
    // Whatever is neither red nor yellow is measured against starlight.
    return resource == Yellow ? CoefficientManager::YellowTickBase() : CoefficientManager::StarlightTickBase();
}

/// Yellow levels cost only a little more each while their yield multiplies, so a player must know when to stop.
bool HasAllYellowItWillNeed() {
    // Adds up the plants still absent and the friends still missing that cost yellow, then takes
    // off what the ticks bring within the patience, counted as one tick a second. If 10000 is
    // needed and a tick yields 0.5, 7200 will come by itself and a wallet of 2800 is enough.
    double needed = 0;
    for (const auto& row : TableDataManager::Rows<TableHeader_PlantsInfo>()) {
        if (row.ReqResType1 == Yellow && !UnitCreator::Instance->GetUnit(row.ID)) needed += row.ReqResNumber1;
    }
    for (const auto& row : TableDataManager::Rows<TableHeader_FriendsInfo>()) {
        const int missing = row.MaxNum - TechManager::FindTech(Enum_TechTargetType::Friend, row.ID)->Value;
        if (row.ReqResType1 == Yellow) needed += missing * row.ReqResNumber1;
    }
    return Game().IsEnough(Yellow, needed - CoefficientManager::YellowTick() * PATIENCE_SECONDS);
}

const TableHeader_SkillLevelData* OwnedLevel(const TableHeader_SkillInfo& skill) {
    // Level data is looked up by an index one below the level, so level 1 reads index 0.
    // `UseSkills` takes null to mean that the skill is not owned.
    return TableDataManager::GetSkillLevelDataOrNull(skill.ID, SkillManager::GetlLevel(skill.ID) - 1);
}

} // namespace

void Gardener::Arrive() {
    // The reward is tied to the UTC date, so later visits on the same date end here. Once the
    // table has no row for the next day, nothing more is given.
    if (Game().AttendanceCheck().Date() == Time::UtcNow().Date()) return;
    const auto* day = TableDataManager::GetValueOrNull<TableHeader_AttendanceInfo>(Game().AttendanceDay() + 1);
    if (!day) return;
    Game().TakeReward(day->RewardType, day->RewardValue);
    Game().SetAttendanceDay(static_cast<int16_t>(day->ID));
    Game().SetAttendanceCheck(Time::UtcNow());
    EventCollecter::Enqueue(Enum_CollectionEvent::Attendance, day->ID);
}

void Gardener::PlaySecond() {
    // When a skill waits for green, the whole second goes into rubbing for it, and no taps are
    // made.
    if (UseSkills()) {
        for (int tap = 0; tap < TAPS_PER_SECOND; ++tap) Game().ClickScreen(Vec3(0), false);
    } else {
        for (int rub = 0; rub < RUBS_PER_SECOND; ++rub) Game().GetGreenRes(CoefficientManager::GreenDrag);
    }
    TakeHearts();
    ClaimGoals();
    // `BuyBestOffer` only ever sets this flag, so it is cleared once for all of the second's
    // purchases.
    CouldAfford = false;
    for (int press = 0; press < PURCHASES_PER_SECOND && BuyBestOffer(); ++press) ++Purchases;
}

void Gardener::TakeTreasures() {
    UnitManager& units = *UnitCreator::UnitManager;
    for (int index : units.GetKeyList(eUnitType::Treasure)) {
        // A treasure whose command does not succeed stays in the garden for a later walk.
        if (units.GetUnit(index)->OnCommand()) units.RemoveUnit(index);
    }
}

void Gardener::ListTree(std::vector<Offer>& offers) {
    IGSkyvine& tree = *Game().Skyvine;
    const float discount = CoefficientManager::GetAbilityCoefficient(Enum_Ability::SkyvineCostDown);
    // Measured against the tree's own yield: a level that adds 6 to a yield of 200 has a gain of
    // 0.03.
    const double gain = YieldOfNextLevel(tree) / tree.GetCurrentRes();
    offers.push_back({Red, tree.GetReqRes_Step() * discount, gain, [&tree] { tree.OnCommand(); }});
}

void Gardener::ListPlants(std::vector<Offer>& offers) {
    for (const auto& row : TableDataManager::Rows<TableHeader_PlantsInfo>()) {
        // A plant that stands is offered a level, one that is absent but not locked is offered for
        // opening, and a locked one is passed over.
        if (auto* plant = static_cast<IGLevelUpObject*>(UnitCreator::Instance->GetUnit(row.ID))) {
            // Once the wallet and the coming ticks cover every yellow purchase still ahead, levels
            // priced in yellow stop being offered.
            if (!row.IsLevelUp || (row.ReqResType1 == Yellow && HasAllYellowItWillNeed())) continue;
            const double gain = YieldOfNextLevel(*plant) / TickBase(row.AcqResType);
            offers.push_back({row.ReqResType1, plant->GetReqRes_Step(), gain, [plant] { plant->OnCommand(); }});
        } else if (TechManager::GetTechState(Enum_TechTargetType::Plant, row.ID) != eTechState::Locked) {
            const double price = TechManager::GetRequiredResInfo(Enum_TechTargetType::Plant, row.ID).front()->Cost();
            const auto open = [&row, price] {
                // The plant is handed over only if the payment went through.
                if (Game().DoSubtraction(row.ReqResType1, price)) Game().TakeReward(Enum_RewardType::Plant, row.ID);
            };
            // The share the plant would have of the income after it arrives: 50 joining a base of
            // 150 gives 0.25. It reaches 1 when there is no income yet, so a division by a zero
            // base is avoided.
            const double gain = row.AcqResNumber / (row.AcqResNumber + TickBase(row.AcqResType));
            offers.push_back({row.ReqResType1, price, gain + NOVELTY_GAIN, open});
        }
    }
}

void Gardener::ListFriends(std::vector<Offer>& offers) {
    for (const auto& row : TableDataManager::Rows<TableHeader_FriendsInfo>()) {
        const TechBase& tech = *TechManager::FindTech(Enum_TechTargetType::Friend, row.ID);
        if (tech.Value >= row.MaxNum || tech.GetState() == eTechState::Locked) continue;
        // The price is worked out afresh in each round and captured by value, so the offer charges
        // exactly what it was ranked by.
        const double price = Game().ReCalcFriendsCost(row.ReqResType1, &row);
        const auto invite = [&row, price] {
            if (!Game().DoSubtraction(row.ReqResType1, price)) return;
            static_cast<IGFriends*>(UnitCreator::Instance->CreateFriend(row.ID, &row))->OnAddFriend();
            CollectionManager::UpdateCollection(row.ID);
        };
        // A friend raises both taps and ticks.
        const double gain = 2 * (row.PowFactor - 1) + (tech.Value == 0 ? NOVELTY_GAIN : 0);
        // With a `PowFactor` of 1.05 the gain is 0.1, or 0.6 for the first of its kind.
        offers.push_back({row.ReqResType1, price, gain, invite});
    }
}

bool Gardener::BuyBestOffer() {
    std::vector<Offer> offers;
    ListTree(offers);
    ListPlants(offers);
    ListFriends(offers);

    // Prices in different resources cannot be compared, so each resource has its own winner. The
    // pointers lead into `offers`, which must not grow from here on.
    std::array<const Offer*, ToInt(Max)> best{};
    for (const Offer& offer : offers) {
        // Every offer counts here, even one that is passed over in order to save for a better one.
        CouldAfford |= Game().IsEnough(offer.Resource, offer.Price);
        const Offer*& rival = best[ToInt(offer.Resource)];
        // Ranked by gain for the price, whether affordable or not: 0.1 for 50 beats 0.6 for 400. A
        // winner that is too dear holds back the cheaper offers in its resource, which is how the
        // player saves.
        if (!rival || offer.Gain / offer.Price > rival->Gain / rival->Price) rival = &offer;
    }
    wantsNight = std::ranges::any_of(
        offers, [](const Offer& offer) { return offer.Resource == Starlight && offer.Gain >= NOVELTY_GAIN; });

    for (const Offer* offer : best) {
        if (!offer || !Game().IsEnough(offer->Resource, offer->Price)) continue;
        Spent[ToInt(offer->Resource)] += offer->Price;
        offer->Buy();
        // One purchase ends the round, because it can change prices, yields and what is unlocked.
        // The caller comes back for a fresh list.
        return true;
    }
    return false;
}

bool Gardener::UseSkills() {
    using enum Enum_Ability;
    for (const auto& skill : TableDataManager::Rows<TableHeader_SkillInfo>()) {
        // The first skill that is not owned ends the search, so skills are expected to be gained
        // in table order.
        if (!OwnedLevel(skill)) break;
        ImproveSkill(skill);
        // Read again, since `ImproveSkill` may just have raised the level.
        const TableHeader_SkillLevelData* level = OwnedLevel(skill);
        if (CoolTimeManager::GetSkillCoolTime(skill.ID) > 0 || !IsWorthUsing(level->BuffType)) continue;

        const auto ability = [&](Enum_Ability type) {
            return CoefficientManager::GetTargetAbilityCoefficient(type, skill.ID);
        };
        const double green = std::trunc(skill.Cost * ability(SkillCostDown));
        // The skills further down wait too, so a cheaper one cannot keep using up the green this
        // one needs.
        if (!Game().DoSubtraction(Green, green)) return false;
        Spent[ToInt(Green)] += green;
        BuffManager::AddBuff(&skill, level, level->ActiveTime * ability(SkillActiveTimeUp), true);
        CoolTimeManager::AddSkillCoolTime(skill.ID, static_cast<float>(skill.CoolTime) * ability(SkillCooltimeDown));
        EventCollecter::Enqueue(Enum_CollectionEvent::UseSkill, 1);
    }
    return true;
}

bool Gardener::IsWorthUsing(Enum_BuffType type) const {
    const bool isDay = EnvironmentManager::Instance->IsDayTime();
    switch (type) {
        case Enum_BuffType::BoostRed: return isDay;
        // By day this is used only when something new waits for starlight; at night it is always
        // worth it.
        case Enum_BuffType::ChangeDayNight: return wantsNight || !isDay;
        // It only saves presses.
        case Enum_BuffType::ForcePlantUpdate: return false;
        default: return true;
    }
}

void Gardener::ImproveSkill(const TableHeader_SkillInfo& skill) {
    const int gems = static_cast<int>(OwnedLevel(skill)->Cost);
    // A cost of zero or less means there is nothing to buy. The caller must already know that the
    // skill is owned, as its level data is read unchecked.
    if (gems <= 0 || gems > Game().Diamond()) return;
    Game().AddGem(-gems);
    Spent[ToInt(Enum_UserPropertyType::Gem)] += gems;
    SkillManager::AddOrUpdate(skill.ID, SkillManager::GetlLevel(skill.ID) + 1);
    // The level has gone up by now, so this passes on the new level's data.
    BuffManager::UpdateBuff(OwnedLevel(skill));
}

void Gardener::TakeHearts() {
    for (int index : UnitCreator::UnitManager->GetKeyList(eUnitType::Friends)) {
        auto* animal = static_cast<IGFriends*>(UnitCreator::UnitManager->GetUnit(index));
        if (animal->IsResSBSettedUp()) animal->OnClickSpeechBubble();
    }
}

// The missions' final reward is out of reach, since one of them asks for a video.
void Gardener::ClaimGoals() {
    for (const auto& record : AchievementManager::GetUserInfos()) {
        // Tests and clears the flag in one go, so a notification is paid once.
        if (!std::exchange(record->IsNotify, false)) continue;
        // The reward is that of the step just finished; the increment then moves the record to the
        // next one.
        const auto* step = TableDataManager::GetAchievementDataOrNull(record->ID, record->step++);
        Game().TakeReward(step->RewardType, step->RewardValue);
    }
    for (const auto& row : TableDataManager::Rows<TableHeader_DailyMission>()) {
        UserDailyMissionInfo& record = *DailyMissionManager::GetUserInfoOrNull(row.ID);
        if (!std::exchange(record.IsNotify, false)) continue;
        record.IsTakeReward = Game().TakeReward(row.RewardType, row.RewardValue);
    }
    for (const auto& row : TableDataManager::Rows<TableHeader_CollectionInfo>()) {
        const UserCollectionInfo* record = CollectionManager::GetUserInfoOrNull(row.ID);
        if (!record || !record->IsNotify) continue;
        Game().TakeReward(row.RewardType, row.RewardValue);
        // Called after the reward is taken, since the flag is only read here and not cleared as in
        // the loops above.
        CollectionManager::UpdateCompleteInfo(row.ID);
    }
}
