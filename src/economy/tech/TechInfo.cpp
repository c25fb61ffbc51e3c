/*
 * Turns a table row into a tech with its requirements and costs, and works out its state whenever
 * asked. The state is not stored: required techs are looked up in TechManager by kind and ID, and
 * costs are priced and compared with the wallet on each call. The requirement list holds
 * thresholds, not live techs, so its values do not move with the player's progress.
 */
#include "economy/tech/TechInfo.h"

#include <algorithm>
#include <type_traits>

#include "data/tables/TableRecords.h"
#include "economy/tech/TechManager.h"
#include "flow/game/ZQGameManager.h"

namespace {

// A requirement counts only when its kind, ID and value are all set. A skipped first column moves
// the second to index 0, so an index is a place in the list and not a column number.
std::vector<TechBase> CreateRequiredTechInfo(const auto* info) {
    std::vector<TechBase> requirements;
    const auto add = [&](Enum_TechTargetType type, int id, int value) {
        if (type != Enum_TechTargetType::None && id > 0 && value > 0) requirements.emplace_back(type, id, value);
    };
    add(info->ReqType1, info->ReqID1, info->ReqValue1);
    add(info->ReqType2, info->ReqID2, info->ReqValue2);
    return requirements;
}

template <class Cost>
std::vector<std::unique_ptr<RequiredResBase>> CreateRequiredResInfo(const auto* info) {
    // For a friend, no amount means that the price lists decide; for anything else, no cost.
    constexpr bool needsAmount = !std::is_same_v<Cost, RequiredResFriend>;
    std::vector<std::unique_ptr<RequiredResBase>> costs;
    const auto add = [&](Enum_ResourceType resource, double amount) {
        // An amount of 0 drops a plant's or tree's cost, but stays for a friend, whose Cost then
        // asks the game for the price.
        if (resource == Enum_ResourceType::None || (needsAmount && amount <= 0)) return;
        costs.push_back(std::make_unique<Cost>(resource, amount));
    };
    add(info->ReqResType1, info->ReqResNumber1);
    add(info->ReqResType2, info->ReqResNumber2);
    return costs;
}

} // namespace

// The value starts at 0 whatever the row says; progress is added later through TechManager.
TechInfo::TechInfo(const TableHeader_FriendsInfo* info)
    : TechBase(Enum_TechTargetType::Friend, info->ID, 0),
      SpeciesID(info->SpeciesID),
      RequiredTechInfo(CreateRequiredTechInfo(info)),
      RequiredResInfo(CreateRequiredResInfo<RequiredResFriend>(info)) {}

TechInfo::TechInfo(const TableHeader_PlantsInfo* info)
    : TechBase(Enum_TechTargetType::Plant, info->ID, 0),
      SpeciesID(info->SpeciesID),
      RequiredTechInfo(CreateRequiredTechInfo(info)),
      RequiredResInfo(CreateRequiredResInfo<RequiredResPlant>(info)) {}

TechInfo::TechInfo(const TableHeader_SkyvineInfo* info)
    : TechBase(Enum_TechTargetType::Skyvine, info->ID, 0),
      SpeciesID(info->SpeciesID),
      RequiredTechInfo(CreateRequiredTechInfo(info)),
      RequiredResInfo(CreateRequiredResInfo<RequiredResBase>(info)) {}

// The order decides what is reported: a tech that lacks both a requirement and resources is
// Locked, and LackedResource means that only the resources are missing.
eTechState TechInfo::GetState() const {
    if (Value > 0) return eTechState::Unlocked;
    if (!CreateCheckRequiredTech()) return eTechState::Locked;
    return CreateCheckRequiredResource() ? eTechState::Unlockable : eTechState::LackedResource;
}

// A required tech that is not loaded counts as unmet. With no requirements the answer is true.
bool TechInfo::CreateCheckRequiredTech() const {
    return std::ranges::all_of(RequiredTechInfo, [](const TechBase& required) {
        const TechBase* current = TechManager::FindTech(required.TargetType, required.ID);
        return current && current->Value >= required.Value;
    });
}

// Needs a live game manager once there is a cost to check; with no costs the answer is true.
bool TechInfo::CreateCheckRequiredResource() const {
    return std::ranges::all_of(RequiredResInfo, [](const auto& cost) {
        return ZQGameManager::Instance->GetResourceNumber(cost->Resource) >= cost->Cost();
    });
}

// The tech keeps ownership, so the pointers must not outlive it.
std::vector<const RequiredResBase*> TechInfo::RequiredResInfos() const {
    std::vector<const RequiredResBase*> costs;
    for (const auto& cost : RequiredResInfo) costs.push_back(cost.get());
    return costs;
}

// The requirement can be set even when the result is false: then it exists but the tech it names
// is not loaded.
bool TechInfo::GetRequiredTechInfo(int index, const TechBase*& required, const TechBase*& current) const {
    required = index >= 0 && index < std::ssize(RequiredTechInfo) ? &RequiredTechInfo[index] : nullptr;
    current = required ? TechManager::FindTech(required->TargetType, required->ID) : nullptr;
    return current != nullptr;
}

bool TechInfo::GetRequiredResInfo(int index, std::optional<Enum_ResourceType>& resource, double& amount) const {
    // Both outputs are reset first, so a bad index leaves no earlier cost behind.
    resource.reset();
    amount = 0;
    if (index < 0 || index >= std::ssize(RequiredResInfo)) return false;
    resource = RequiredResInfo[index]->Resource;
    amount = RequiredResInfo[index]->Cost();
    return true;
}
