/*
 * Builds the unlock graph from the friend, plant and tree tables and keeps it current as values
 * change. Loading creates a tech for each new row, a species node when first needed, and reverse
 * links from what is required to the techs that require it. OnUpdateInfo then adds to a tech and
 * its species and follows those links to report the techs whose state may have changed. The
 * branches own the techs, so pointers to them end with Clear.
 */
#include "economy/tech/TechManager.h"

#include <array>

#include "data/tables/TableDataManager.h"
#include "engine/core/Log.h"
#include "world/units/IGUnit.h"

namespace {

// The techs of one kind by ID, and the techs waiting on each ID of that kind. Techs owns its
// entries; Dependants only points at techs, often in other branches.
struct Branch {
    TechManager::TechMap Techs;
    TechManager::DependantMap Dependants;
};

// One for each kind between `None` and `Max`.
std::array<Branch, ToInt(Enum_TechTargetType::Max) - 1> branches;

// None has no slot, so the first kind after it sits at index 0. None, Max and anything outside
// them give null.
Branch* FindBranch(Enum_TechTargetType type) {
    return type > Enum_TechTargetType::None && type < Enum_TechTargetType::Max ? &branches[ToInt(type) - 1] : nullptr;
}

// Gives null for a species node, since its own species kind is None.
TechBase* FindSpecies(const TechBase& tech) {
    return TechManager::FindTech(tech.GetSpeciesType(), tech.GetSpeciesID());
}

// Species nodes are plain TechBase objects, so the cast gives null for them as well as for an
// unknown ID.
const TechInfo* FindTechInfo(Enum_TechTargetType type, int id) {
    return dynamic_cast<const TechInfo*>(TechManager::FindTech(type, id));
}

// The first row with an ID wins, and a repeat is dropped before it can leave a species or a link
// behind.
void Add(std::unique_ptr<TechInfo> tech) {
    Branch& own = *FindBranch(tech->TargetType);
    if (own.Techs.contains(tech->ID)) return;

    std::unique_ptr<TechBase>& species = FindBranch(tech->GetSpeciesType())->Techs[tech->SpeciesID];
    if (!species) species = std::make_unique<TechBase>(tech->GetSpeciesType(), tech->SpeciesID, 0);
    for (const TechBase& required : tech->RequiredTechInfos()) {
        // The link is filed under the required ID whether or not that tech is loaded yet, so rows
        // and tables may refer forward. The raw pointer stays good when ownership moves into the
        // map below, because the object itself does not move.
        if (Branch* branch = FindBranch(required.TargetType)) branch->Dependants[required.ID].push_back(tech.get());
    }
    const int id = tech->ID;
    own.Techs[id] = std::move(tech);
}

template <class Row>
bool AddTable(std::string_view name) {
    const auto* rows = TableDataManager::GetEnumeratorOrNull<Row>();
    if (!rows) {
        Log::Error("{} is null!!", name);
        return false;
    }
    for (const Row& row : *rows) Add(std::make_unique<TechInfo>(&row));
    return true;
}

} // namespace

// A missing table stops the loading there: without plants the tree is not loaded either, while the
// friends already added remain.
void TechManager::Initialize() {
    if (!AddTable<TableHeader_FriendsInfo>("FriendsInfo")) return;
    if (!AddTable<TableHeader_PlantsInfo>("PlantsInfo")) return;
    AddTable<TableHeader_SkyvineInfo>("SkyvineInfo");
}

void TechManager::Clear() {
    branches = {};
}

TechBase* TechManager::FindTech(Enum_TechTargetType type, int id) {
    const TechMap* techs = GetTechInfos(type);
    if (!techs) return nullptr;
    const auto found = techs->find(id);
    return found == techs->end() ? nullptr : found->second.get();
}

// A species answers None just as an unknown ID does, so None does not prove that the tech is
// absent.
eTechState TechManager::GetTechState(Enum_TechTargetType type, int id) {
    const TechBase* tech = FindTech(type, id);
    return tech ? tech->GetState() : eTechState::None;
}

const std::vector<TechBase>* TechManager::GetRequiredTechInfo(Enum_TechTargetType type, int id) {
    const TechInfo* tech = FindTechInfo(type, id);
    return tech ? &tech->RequiredTechInfos() : nullptr;
}

const TechBase* TechManager::GetRequiredTechInfo(Enum_TechTargetType type, int id, Enum_TechTargetType requiredType,
                                                 int requiredID) {
    const std::vector<TechBase>* requirements = GetRequiredTechInfo(type, id);
    if (!requirements) return nullptr;
    for (const TechBase& required : *requirements) {
        if (required.TargetType == requiredType && required.ID == requiredID) return &required;
    }
    return nullptr;
}

std::vector<const RequiredResBase*> TechManager::GetRequiredResInfo(Enum_TechTargetType type, int id) {
    const TechInfo* tech = FindTechInfo(type, id);
    if (!tech) return {};
    return tech->RequiredResInfos();
}

// The value is a change, not a new total: with a friend row at 3 and its species at 5, a value of
// 1 makes them 4 and 6. An unknown tech, or a species passed directly, changes nothing and gives
// an empty list.
std::vector<TechBase*> TechManager::OnUpdateInfo(Enum_TechTargetType type, int id, int value) {
    TechBase* tech = FindTech(type, id);
    TechBase* species = tech ? FindSpecies(*tech) : nullptr;
    if (!species) return {};
    tech->AddValue(value);
    species->AddValue(value);
    return GetLinkedTechInfos(tech);
}

// Adds the unit's whole level, so calling it again for the same unit counts that level twice.
std::vector<TechBase*> TechManager::OnUpdateInfo(const IGUnit* unit) {
    if (!unit) return {};
    return OnUpdateInfo(unit->GetTechTargetType(), unit->GetTechTypeID(), unit->GetLevel());
}

// The tech itself comes first, then those that require it, then those that require its species.
// One that requires both appears twice. The tech must not be null.
std::vector<TechBase*> TechManager::GetLinkedTechInfos(TechBase* tech) {
    std::vector<TechBase*> linked{tech};
    const auto addDependants = [&](Enum_TechTargetType type, int id) {
        const DependantMap* dependants = GetTargetTechInfos(type);
        if (!dependants) return;
        const auto found = dependants->find(id);
        if (found != dependants->end()) linked.insert(linked.end(), found->second.begin(), found->second.end());
    };
    addDependants(tech->TargetType, tech->ID);
    addDependants(tech->GetSpeciesType(), tech->GetSpeciesID());
    return linked;
}

// Takes each tech's value back out of its species before zeroing it; in the other order the
// species would keep the old sum. Members at 2 and 3 bring a species from 5 to 3 and then to 0.
// The techs and links stay, and no list of affected techs is returned.
void TechManager::RestructTechInfo(Enum_TechTargetType type) {
    // The three kinds that have species are taken as one unbroken range of the enum. Species kinds
    // are refused, as their values follow from their members.
    if (type < Enum_TechTargetType::Friend || type > Enum_TechTargetType::Skyvine) return;
    for (const auto& [id, tech] : *GetTechInfos(type)) {
        if (TechBase* species = FindSpecies(*tech)) species->AddValue(-tech->Value);
        tech->Value = 0;
    }
}

void TechManager::RestructTechInfoAll() {
    RestructTechInfo(Enum_TechTargetType::Friend);
    RestructTechInfo(Enum_TechTargetType::Plant);
    RestructTechInfo(Enum_TechTargetType::Skyvine);
}

TechManager::TechMap* TechManager::GetTechInfos(Enum_TechTargetType type) {
    Branch* branch = FindBranch(type);
    return branch ? &branch->Techs : nullptr;
}

TechManager::DependantMap* TechManager::GetTargetTechInfos(Enum_TechTargetType type) {
    Branch* branch = FindBranch(type);
    return branch ? &branch->Dependants : nullptr;
}
