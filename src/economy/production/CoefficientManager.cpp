/*
 * Works out yields as a base times the friends' ability, the running buffs and, for red and
 * starlight, a power factor. Friends feed the ability objects and the power factors, plants set
 * their tick values by ID, and buffs register by ID. All of it is shared static state that the
 * reads combine without caching, so a change shows in the next read. Adding a friend accumulates,
 * so call `ClearAbility` before the friends are added all over again.
 */
#include "economy/production/CoefficientManager.h"

#include <array>
#include <memory>

#include "data/tables/TableDataManager.h"
#include "economy/production/Ability.h"
#include "engine/core/Format.h"

namespace {

// Indexed by the number of the kind. A slot stays null until `FindAbility` is first asked for it.
std::array<std::unique_ptr<Ability>, ToInt(Enum_Ability::Max)> abilities;

// Guards the array index against negative numbers and those from `Max` up.
bool HasAbilityObject(Enum_Ability type) {
    return ToInt(type) >= 0 && type < Enum_Ability::Max && type != Enum_Ability::CreateGem;
}

// Decides the class of the ability object. A reducing kind left out of this list would get an
// `UpAbility` and raise the value instead.
bool Lowers(Enum_Ability type) {
    using enum Enum_Ability;
    return type == SkyvineCostDown || type == PlantCostDown || type == FriendCostDown || type == SkillCooltimeDown ||
           type == SkillCostDown;
}

// Relies on the order of the enum: whatever stands between these two kinds is keyed by skill,
// including a kind inserted there later.
bool TargetsSkill(Enum_Ability type) {
    return type >= Enum_Ability::SkillActiveTimeUp && type <= Enum_Ability::SkillCostDown;
}

// Made on first use, because a lowering ability reads its limit from the tables.
Ability* FindAbility(Enum_Ability type) {
    if (!HasAbilityObject(type)) return nullptr;
    std::unique_ptr<Ability>& ability = abilities[ToInt(type)];
    // The second test only fills a slot that the first left empty. The array owns the object, so
    // callers never delete the pointer.
    if (!ability && Lowers(type)) ability = std::make_unique<DownAbility>(type);
    if (!ability) ability = std::make_unique<UpAbility>();
    return ability.get();
}

float Product(const OrderedMap<int, float>& buffs) {
    // Starts at 1, so that no buffs at all leave the yield as it is.
    float product = 1;
    for (const auto& [id, coefficient] : buffs) product *= coefficient;
    return product;
}

double Sum(const OrderedMap<int, double>& plants) {
    double sum = 0;
    for (const auto& [id, tickValue] : plants) sum += tickValue;
    return sum;
}

void PutLast(OrderedMap<int, float>& buffs, int buffID, float coefficient) {
    // Erased first so that a renewed buff registers anew, behind the others, with its new
    // coefficient.
    buffs.Erase(buffID);
    buffs[buffID] = coefficient;
}

} // namespace

double CoefficientManager::RedTap() {
    return GetCustomBaseTapValue(Enum_ResourceType::Red, TapBase);
}

double CoefficientManager::StarlightTap() {
    return GetCustomBaseTapValue(Enum_ResourceType::Starlight, TapBase);
}

double CoefficientManager::RedTick() {
    return GetCustomBaseTickValue(Enum_ResourceType::Red, RedTickBase());
}

double CoefficientManager::StarlightTick() {
    return GetCustomBaseTickValue(Enum_ResourceType::Starlight, StarlightTickBase());
}

double CoefficientManager::YellowTick() {
    return GetCustomBaseTickValue(Enum_ResourceType::Yellow, YellowTickBase());
}

// For example, a base of 10 with an ability of 1.5, one buff of 2 and a power factor of 4 gives 4
// * (3 * 10) = 120.
double CoefficientManager::GetCustomBaseTapValue(Enum_ResourceType type, double base) {
    switch (type) {
        case Enum_ResourceType::Red: return redPowFactor * (RedTapCoefficient() * base);
        case Enum_ResourceType::Starlight: return starlightPowFactor * (StarlightTapCoefficient() * base);
        default: return 0;
    }
}

double CoefficientManager::GetCustomBaseTickValue(Enum_ResourceType type, double base) {
    switch (type) {
        case Enum_ResourceType::Red: return redPowFactor * (RedTickCoefficient() * base);
        // Yellow has no power factor of its own; friends who cost yellow raise the red one.
        case Enum_ResourceType::Yellow: return YellowTickCoefficient() * base;
        case Enum_ResourceType::Starlight: return starlightPowFactor * (StarlightTickCoefficient() * base);
        default: return base;
    }
}

double CoefficientManager::RedTickBase() {
    return Sum(redTickPlant);
}

double CoefficientManager::StarlightTickBase() {
    return Sum(StarlightTickPlant);
}

// Each targeted buff contributes the plant's value times its coefficient, in place of the plain
// value. With plants of 10 and 20 and buffs of 2 and 3 on the first, the result is 20 + 30 + 20 =
// 70.
double CoefficientManager::ProcessYellowTickBase() {
    double plain = 0;
    double boosted = 0;
    for (const auto& [plantID, tickValue] : yellowTickPlant) {
        bool isTargeted = false;
        for (const auto& [buffID, buff] : yellowTickTargetBuff) {
            if (buff.PlantID != plantID) continue;
            isTargeted = true;
            boosted += tickValue * buff.Coefficient;
        }
        if (!isTargeted) plain += tickValue;
    }
    return plain + boosted;
}

float CoefficientManager::RedTapCoefficient() {
    return GetAbilityCoefficient(Enum_Ability::BoostRedTap) * Product(redTapBuff);
}

float CoefficientManager::RedTickCoefficient() {
    return GetAbilityCoefficient(Enum_Ability::BoostRedTick) * Product(redTickBuff);
}

// Leaves out the targeted buffs, which are already part of the base; including them here would
// count them twice.
float CoefficientManager::YellowTickCoefficient() {
    return GetAbilityCoefficient(Enum_Ability::BoostYellow) * Product(yellowTickBuff);
}

float CoefficientManager::StarlightTapCoefficient() {
    return GetAbilityCoefficient(Enum_Ability::BoostStarlightTap) * Product(StarlightTapBuff);
}

float CoefficientManager::StarlightTickCoefficient() {
    return GetAbilityCoefficient(Enum_Ability::BoostStarlightTick) * Product(StarlightTickBuff);
}

// Even a read creates the object, and a lowering kind takes its limit at that moment, so the
// tables must be loaded by then.
float CoefficientManager::GetAbilityCoefficient(Enum_Ability type) {
    const Ability* ability = FindAbility(type);
    return ability ? ability->Coefficient() : 1;
}

float CoefficientManager::GetTargetAbilityCoefficient(Enum_Ability type, int targetID) {
    const Ability* ability = FindAbility(type);
    return ability ? ability->GetTargetCoefficient(targetID) : 1;
}

std::string CoefficientManager::ToStringAbilityCoefficient(Enum_Ability type) {
    const Ability* ability = FindAbility(type);
    return ability ? ability->ToString() : "";
}

std::string CoefficientManager::ToStringAbilityCoefficient(Enum_Ability type, int targetID) {
    const Ability* ability = FindAbility(type);
    return ability ? ability->ToString(targetID) : "";
}

// Takes the bare contribution rather than a multiplier: 0.05 gives "+5%".
std::string CoefficientManager::ToStringAbility(Enum_Ability type, float value) {
    return HasAbilityObject(type) ? Format("+{0:G5}%", value * 100) : "";
}

// Each call multiplies the power factor and counts the ability once more, so a second call for the
// same friend applies both twice. An unknown ID changes nothing.
void CoefficientManager::AddFriendAbility(int friendID) {
    const auto* info = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(friendID);
    if (!info) return;

    switch (info->ReqResType1) {
        case Enum_ResourceType::Red:
        case Enum_ResourceType::Yellow: redPowFactor *= info->PowFactor; break;
        case Enum_ResourceType::Starlight: starlightPowFactor *= info->PowFactor; break;
        default: break;
    }
    if (Ability* ability = FindAbility(info->AbilityType)) {
        // Friends who improve the same skill share one entry under its ID, which lets
        // `GetTargetAbilityCoefficient` look it up by skill. Other kinds are keyed by friend.
        ability->AddOrUpdateAbility(TargetsSkill(info->AbilityType) ? info->TargetID : friendID, info->AbilityValue);
    }
}

// Empties the objects but keeps them, and with them the limits already read. The factors return to
// 1 because friends multiply them.
void CoefficientManager::ClearAbility() {
    for (const auto& ability : abilities) {
        if (ability) ability->Clear();
    }
    redPowFactor = 1;
    starlightPowFactor = 1;
}

void CoefficientManager::AddOrUpdateTickPlants(Enum_ResourceType type, int plantID, double tickValue) {
    switch (type) {
        case Enum_ResourceType::Red: AddOrUpdateRedTick(plantID, tickValue); break;
        case Enum_ResourceType::Yellow: AddOrUpdateYellowTick(plantID, tickValue); break;
        case Enum_ResourceType::Starlight: AddOrUpdateStarLightTick(plantID, tickValue); break;
        default: break;
    }
}

// Replaces the plant's earlier value, so pass its whole yield per tick, not the increase.
void CoefficientManager::AddOrUpdateRedTick(int plantID, double tickValue) {
    redTickPlant[plantID] = tickValue;
}

void CoefficientManager::AddOrUpdateYellowTick(int plantID, double tickValue) {
    yellowTickPlant[plantID] = tickValue;
}

void CoefficientManager::AddOrUpdateStarLightTick(int plantID, double tickValue) {
    StarlightTickPlant[plantID] = tickValue;
}

// Buffs stay registered, including those that target a plant, and apply again once its tick value
// is set.
void CoefficientManager::ClearPlants() {
    redTickPlant.clear();
    yellowTickPlant.clear();
    StarlightTickPlant.clear();
}

void CoefficientManager::AddOrUpdateRedTapBuff(int buffID, float coefficient) {
    PutLast(redTapBuff, buffID, coefficient);
}

void CoefficientManager::AddOrUpdateRedTickBuff(int buffID, float coefficient) {
    PutLast(redTickBuff, buffID, coefficient);
}

void CoefficientManager::AddOrUpdateStarlightTapBuff(int buffID, float coefficient) {
    PutLast(StarlightTapBuff, buffID, coefficient);
}

void CoefficientManager::AddOrUpdateStarlightTickBuff(int buffID, float coefficient) {
    PutLast(StarlightTickBuff, buffID, coefficient);
}

void CoefficientManager::RemoveRedTapBuff(int buffID) {
    redTapBuff.Erase(buffID);
}

void CoefficientManager::RemoveRedTickBuff(int buffID) {
    redTickBuff.Erase(buffID);
}

void CoefficientManager::RemoveStarlightTapBuff(int buffID) {
    StarlightTapBuff.Erase(buffID);
}

void CoefficientManager::RemoveStarlightTickBuff(int buffID) {
    StarlightTickBuff.Erase(buffID);
}

// To change the coefficient of a registered buff, remove it first.
void CoefficientManager::AddYellowTickBuff(int buffID, float coefficient) {
    if (!yellowTickBuff.Contains(buffID)) yellowTickBuff[buffID] = coefficient;
}

// Keyed by buff and not by plant: several buffs may target one plant, but each buff has a single
// target.
void CoefficientManager::AddYellowTickTargetBuff(int buffID, int plantID, float coefficient) {
    if (!yellowTickTargetBuff.Contains(buffID)) yellowTickTargetBuff[buffID] = {plantID, coefficient};
}

void CoefficientManager::RemoveYellowTickBuff(int buffID) {
    yellowTickBuff.Erase(buffID);
}

void CoefficientManager::RemoveYellowTickTargetBuff(int buffID) {
    yellowTickTargetBuff.Erase(buffID);
}
