/*
 * Turns saved records and table rows into units standing in the garden. Both sources lead to
 * `CreateIGUnit`, which picks the unit's class by its type, has `Place` register it and set it on
 * the ground, and then reports what it yields to the production code. Saved records are first
 * repaired against a new record of the same unit. The tree can also be made in two halves,
 * `PrepareSkyvine` and `FinishCreateSkyvine`, which spread the same steps over several frames and
 * meet at the `IsCreateSkyvine` flag. `Initialize` has to run before the other calls, as it sets
 * the registry and the ground they use.
 */
#include "world/units/UnitCreator.h"

#include "data/common/IGConstValue.h"
#include "data/tables/TableDataManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/tech/TechManager.h"
#include "engine/core/Log.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/Notices.h"
#include "flow/game/ZQGameManager.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "world/effects/ColorResUnitManager.h"
#include "world/environment/Ground.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGFlower.h"
#include "world/units/IGFriends.h"
#include "world/units/IGSkyvine.h"
#include "world/units/IGTreasure.h"

namespace {

/// The unit type that a saved record's class implies: the tree is the only grown unit at its index.
eUnitType TypeOfRecord(const IGUnitInfo& info) {
    // The tree and the plants share one record class, so only the index can tell them apart, and
    // only after the two other classes are ruled out.
    if (dynamic_cast<const IGUnitCollectInfo*>(&info)) return eUnitType::Friends;
    if (dynamic_cast<const IGUnitSpecialInfo*>(&info)) return eUnitType::Treasure;
    return info.UniqueIndex == IGSkyvine::INDEX ? eUnitType::Skyvine : eUnitType::Flower;
}

/// A record that stands where its row says.
template <class Record>
std::shared_ptr<Record> NewRecord(int uniqueIndex, eUnitType type, const auto& row, bool isOpenedFirstTime,
                                  Quat rotation) {
    auto info = std::make_shared<Record>();
    info->SetInfo(uniqueIndex, row.ID, type, row.PreFabName, isOpenedFirstTime);
    info->SetTransform({row.PosX, row.PosY, row.PosZ}, rotation);
    return info;
}

std::shared_ptr<IGUnitInfo> NewTreeRecord(int uniqueIndex, const TableHeader_SkyvineInfo& row) {
    auto info = NewRecord<IGUnitLevelupInfo>(uniqueIndex, eUnitType::Skyvine, row, false, NO_ROTATION);
    // The tree's growth numbers come from the game's constants; the row gives only its ID,
    // template and place. A plant takes nearly all of its own from its row.
    info->SetUnitInfo_LevelUpObject(IGConstValue::StartRes, IGConstValue::Skyvine_AcqRes,
                                    IGConstValue::Skyvine_ReqRes_Step, IGConstValue::AcqResScale_OnLevelUpCap,
                                    IGConstValue::ReqResScale_OnLevelUp);
    return info;
}

std::shared_ptr<IGUnitInfo> NewPlantRecord(int uniqueIndex, const TableHeader_PlantsInfo& row, Quat rotation) {
    auto info = NewRecord<IGUnitLevelupInfo>(uniqueIndex, eUnitType::Flower, row, row.IsOpenedAtFirstTime, rotation);
    info->SetUnitInfo_LevelUpObject(row.AcqResNumber, row.BaseAddRes, row.ReqResNumber1,
                                    IGConstValue::AcqResScale_OnLevelUpCap_Flower, row.ReqResCoefficient);
    return info;
}

std::shared_ptr<IGUnitInfo> NewFriendRecord(int uniqueIndex, int groupIndex, const TableHeader_FriendsInfo& row,
                                            Quat rotation) {
    auto info = NewRecord<IGUnitCollectInfo>(uniqueIndex, eUnitType::Friends, row, row.IsOpenedAtFirstTime, rotation);
    info->SpeedFactor = row.SpeedFactor;
    // The group index is kept beside the row's ID, and head counts go by it, not by the ID.
    info->SetGroupIndex(groupIndex);
    return info;
}

std::shared_ptr<IGUnitInfo> NewTreasureRecord(int uniqueIndex, const TableHeader_TreasuresInfo& row) {
    const Quat rotation = Euler(row.RotX, row.RotY, row.RotZ);
    auto info = NewRecord<IGUnitSpecialInfo>(uniqueIndex, eUnitType::Treasure, row, false, rotation);
    info->SetSpecialInfo(row.RewardType, row.ResType, row.ResNumber);
    return info;
}

/// The record that the game would make now for the unit of a saved one; without its row, an empty one of its kind.
std::shared_ptr<IGUnitInfo> NewRecordLike(const IGUnitInfo& saved, Quat rotation) {
    // The result serves only as a source of fallback values and never becomes a unit itself.
    const int index = saved.UniqueIndex;
    switch (saved.UnitType) {
        case eUnitType::Skyvine:
            // The tree's row is found by its fixed index, those of the other kinds by the saved
            // group ID.
            if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_SkyvineInfo>(IGSkyvine::INDEX)) {
                return NewTreeRecord(index, *row);
            }
            // Being of the class that the type needs, even an empty record lets the checks of that
            // class's own fields run.
            return std::make_shared<IGUnitLevelupInfo>();
        case eUnitType::Flower:
            if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(saved.GroupID)) {
                return NewPlantRecord(index, *row, rotation);
            }
            return std::make_shared<IGUnitLevelupInfo>();
        case eUnitType::Friends:
            if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(saved.GroupID)) {
                // The group index of 0 is a filler: no check reads it from the new record.
                return NewFriendRecord(index, 0, *row, rotation);
            }
            return std::make_shared<IGUnitCollectInfo>();
        case eUnitType::Treasure:
            if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_TreasuresInfo>(saved.GroupID)) {
                return NewTreasureRecord(index, *row);
            }
            return std::make_shared<IGUnitSpecialInfo>();
    }
    return std::make_shared<IGUnitInfo>();
}

/// Positions are local to the ground, which is a few dozen metres across.
constexpr float FARTHEST_COORDINATE = 10'000;
constexpr double LARGEST_SCALE = 1'000'000;

/// The speeds that a friend's record can hold. Only a new record sets it, to its row's `SpeedFactor`: the races and the
/// chickens' hurry multiply the speed of the walk, never the one in the record. So a saved speed is one of the friend
/// table's, and one outside their span would stop every friend for good or crowd them into each other. The other
/// kinds keep 0.
std::pair<float, float> SavedSpeeds(const IGUnitInfo& info, const IGUnitInfo& fresh) {
    const auto* rows = TableDataManager::GetEnumeratorOrNull<TableHeader_FriendsInfo>();
    if (!dynamic_cast<const IGUnitCollectInfo*>(&info) || !rows || rows->empty()) {
        // Equal ends leave a range of one value, so any other speed is replaced by the new
        // record's.
        return {fresh.SpeedFactor, fresh.SpeedFactor};
    }
    // Rows with speeds of 0.8, 1 and 1.5 would give the span 0.8 to 1.5.
    const auto [slowest, fastest] = std::ranges::minmax(*rows, {}, &TableHeader_FriendsInfo::SpeedFactor);
    return {slowest.SpeedFactor, fastest.SpeedFactor};
}

/// A number that the game could never have saved, as a speed of NaN or a place a light year away from a damaged file,
/// takes its value in a new record of the unit, and the next save holds the one the garden used. Levels are brought
/// within the tables as the save is read.
void TakeDefaultsForImpossibleNumbers(int index, IGUnitInfo& info, const IGUnitInfo& fresh) {
    // Checks one field and repairs it in place. The limits are converted to the field's own type
    // first, so that whole numbers, floats and doubles can share this code.
    const auto within = [&](std::string_view name, auto& field, auto low, auto high, auto fallback) {
        using Field = std::remove_reference_t<decltype(field)>;
        const Field value = WithinOr<Field>(field, static_cast<Field>(low), static_cast<Field>(high), fallback);
        // NaN differs from itself, and is replaced like any other stray number.
        if (!(value == field)) {
            Log::Warning("Unit {} had a {} of {}, which the game never saves; it takes {}", index, name, field, value);
        }
        // Written after the warning, which needs the old value.
        field = value;
    };
    within("PosInCoord.x", info.PosInCoord.x, -FARTHEST_COORDINATE, FARTHEST_COORDINATE, fresh.PosInCoord.x);
    within("PosInCoord.y", info.PosInCoord.y, -FARTHEST_COORDINATE, FARTHEST_COORDINATE, fresh.PosInCoord.y);
    within("PosInCoord.z", info.PosInCoord.z, -FARTHEST_COORDINATE, FARTHEST_COORDINATE, fresh.PosInCoord.z);
    const Vec4 rotation(info.RotInCoord.x, info.RotInCoord.y, info.RotInCoord.z, info.RotInCoord.w);
    // A saved rotation is of length 1 but for rounding; any other would skew the unit.
    if (!IsFinite(rotation) || std::abs(glm::length(rotation) - 1) > 0.01f) {
        Log::Warning("Unit {} had a RotInCoord of length {}, which the game never saves; it takes that of a new one",
                     index, glm::length(rotation));
        info.RotInCoord = fresh.RotInCoord;
    }
    const auto [slowest, fastest] = SavedSpeeds(info, fresh);
    within("SpeedFactor", info.SpeedFactor, slowest, fastest, fresh.SpeedFactor);

    // The new record's class follows the unit type, but the saved one's may differ from it. These
    // fields are compared only where both records have them; `CreateUnit` later refuses a record
    // whose class does not fit.
    auto* grown = dynamic_cast<IGUnitLevelupInfo*>(&info);
    const auto* freshGrown = dynamic_cast<const IGUnitLevelupInfo*>(&fresh);
    if (grown && freshGrown) {
        // A cap step is passed at every `LevelUpCap` levels, and doubles the yield: one too many makes it infinite.
        const int caps = grown->CurrentLevel / IGConstValue::LevelUpCap;
        // The division drops the remainder: if `LevelUpCap` were 25, level 60 would have passed 2
        // steps, so a saved 0, 1 or 2 would stay and a 3 would become 2.
        within("CurrentLevelCap", grown->CurrentLevelCap, 0, caps, caps);
        within("AcqResScale_OnLevelUpCap", grown->AcqResScale_OnLevelUpCap, 1, LARGEST_SCALE,
               freshGrown->AcqResScale_OnLevelUpCap);
        within("ReqResScale_OnLevelUp", grown->ReqResScale_OnLevelUp, 0, LARGEST_SCALE,
               freshGrown->ReqResScale_OnLevelUp);
    }
    auto* treasure = dynamic_cast<IGUnitSpecialInfo*>(&info);
    const auto* freshTreasure = dynamic_cast<const IGUnitSpecialInfo*>(&fresh);
    if (treasure && freshTreasure) {
        // The upper limit is the largest finite double, which shuts out infinity but no amount
        // that can be counted.
        within("ResNumber", treasure->ResNumber, 0, std::numeric_limits<double>::max(), freshTreasure->ResNumber);
    }
}

const TableHeader_SkyvineInfo* TreeRowOrNull() {
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_SkyvineInfo>(IGSkyvine::INDEX);
    if (!row) Log::Error("SkyvineInfo is null!!");
    return row;
}

void WireTree(IGSkyvine& tree) {
    // Only a node with the tree's tag becomes the game's tree; any other `IGSkyvine` is left
    // unwired.
    if (tree.Owner().Tag != IGSkyvine::TAG) return;
    ZQGameManager::Instance->Skyvine = tree;
    // Captures nothing and looks the pool manager up at each call, so it does not hold on to one
    // that may be replaced.
    tree.OnRecreateResPool = [](int grade, float scale, bool isDayTime, bool isForce) {
        ColorResUnitManager::Instance->ReCreatePool(grade, scale, isDayTime, isForce);
    };
    ZQCameraManager::Instance->Initialize_CallBack(&tree);
}

void PublishTree(const IGSkyvine& tree) {
    // Tapping starts from the tree's present yield, so this has to follow the tree's `OnRefresh`.
    CoefficientManager::TapBase = tree.GetCurrentRes();
    if (UI_All::Instance && UI_All::Instance->UI_MainMenu) {
        // Model grades count from 1 and the button's sprites from 0: grade 1 gives sprite 0.
        UI_All::Instance->UI_MainMenu->SetTestButtonSprite(tree.ModelGrade() - 1);
    }
}

void RaiseToFirstLevel(IGSkyvine& tree) {
    // A new record starts at level 0, and this call takes it to level 1. The 3D interface is told
    // afterwards, so it meets a tree that has already grown.
    tree.UnitLevelupInfo->OnLevelUpCallBack();
    if (UI3D_All::Instance) UI3D_All::Instance->InitSkyvine(&tree);
}

} // namespace

void UnitCreator::Initialize() {
    // Starts from an empty registry, and publishes it before a unit is made, so that code run by a
    // unit's creation can already reach it.
    unitManager = {};
    unitManager.Initialize();
    UnitManager = &unitManager;
    groundPlane = Ground::Instance;

    // Until the first tutorial step is over, the tutorial plants the tree anew.
    const ZQGameManager& game = *ZQGameManager::Instance;
    if (game.UnitState() && game.TutorialStep() > eTutorialStep::Clicker1) CreateUnitAll(*game.UnitState());
    // Comes after the saved units on purpose. A treasure that the save has registered under its
    // row's ID is found there by `CreateUnit` and keeps its saved record; the others are made from
    // their rows.
    CreateTreasures();
}

void UnitCreator::OnDestroy() {
    // Clears the shared pointer only while it still points here. If another creator has published
    // its registry in the meantime, that one stays.
    if (UnitManager == &unitManager) UnitManager = nullptr;
}

void UnitCreator::CreateUnitAll(UnitManagerState& state) {
    for (const auto& [index, info] : state.UnitInfos) {
        if (!info) continue;
        // The type is settled before anything else, because the fallback record and the unit's
        // class are both chosen by it.
        if (EnumName(info->UnitType).empty()) {
            // Saved by a version with other unit types; the next save holds the one the garden made of it.
            info->UnitType = TypeOfRecord(*info);
            Log::Warning("Unit {} had a type that names none; its record makes it a {}", index, info->UnitType);
        }
        // The numbers are repaired before the unit exists, so its creation never works with a
        // broken place, speed or level scale.
        TakeDefaultsForImpossibleNumbers(index, *info, *NewRecordLike(*info, RotOnCreate));
        info->SynchronizeToTable();
        // A unit that cannot be made is passed over, and the loop goes on with the next record.
        if (const IGUnit* unit = CreateIGUnit(info)) TechManager::OnUpdateInfo(unit);
    }
    // The units' records live on in the registry, which shares their ownership.
    state.Clear();
}

template <class T>
T* UnitCreator::Place(const std::shared_ptr<IGUnitInfo>& info) {
    // For an index already in use by a unit of the same class this returns that unit, and the
    // given record is not used.
    T* unit = unitManager.CreateUnit<T>(info);
    if (!unit) return nullptr;
    groundPlane->ConnectToCoordinateSystem(*unit);
    // Wired before `OnCreate`, so that the pool callback and the game's pointer to the tree are in
    // place if its creation needs them. `FinishCreateSkyvine` keeps the same order.
    if constexpr (std::same_as<T, IGSkyvine>) WireTree(*unit);
    unit->OnCreate();
    unit->OnRefresh();
    return unit;
}

IGUnit* UnitCreator::CreateIGUnit(const std::shared_ptr<IGUnitInfo>& info) {
    switch (info->UnitType) {
        case eUnitType::Skyvine: {
            auto* tree = Place<IGSkyvine>(info);
            if (tree) PublishTree(*tree);
            return tree;
        }
        case eUnitType::Flower: {
            auto* plant = Place<IGFlower>(info);
            // The unit's index serves here as the plant's row ID, by which `UpdateickInfo` finds
            // the resource type. The two must therefore stay equal for plants.
            if (plant) UpdateickInfo(plant->GetIndex(), plant->GetCurrentRes());
            return plant;
        }
        case eUnitType::Friends: {
            auto* animal = Place<IGFriends>(info);
            // Left early, since the steps below use the unit.
            if (!animal) return nullptr;
            animal->SetGridSystem(groundPlane);
            // Runs for saved and new friends alike, so the caller must not add the ability a
            // second time.
            CoefficientManager::AddFriendAbility(animal->GetGroupIndex());
            return animal;
        }
        case eUnitType::Treasure: return Place<IGTreasure>(info);
    }
    // Reached by a type outside the four above.
    return nullptr;
}

IGUnit* UnitCreator::CreatePlant(int uniqueIndex, const TableHeader_PlantsInfo* row) {
    // The row must not be null here or in the creators below: it is read at once, without a check.
    return CreateIGUnit(NewPlantRecord(uniqueIndex, *row, RotOnCreate));
}

IGUnit* UnitCreator::CreateFriend(int groupIndex, const TableHeader_FriendsInfo* row) {
    // The unique index is worked out from the friends already in the group, so it has to be asked
    // for before this one is registered.
    return CreateIGUnit(NewFriendRecord(unitManager.GetUniqueIndexByGroup(groupIndex), groupIndex, *row, RotOnCreate));
}

IGUnit* UnitCreator::CreateTreasure(int uniqueIndex, const TableHeader_TreasuresInfo* row) {
    return CreateIGUnit(NewTreasureRecord(uniqueIndex, *row));
}

void UnitCreator::CreateTreasures() {
    const auto* rows = TableDataManager::GetEnumeratorOrNull<TableHeader_TreasuresInfo>();
    if (!rows) return Log::Error("The treasure table is missing");
    for (const TableHeader_TreasuresInfo& row : *rows) {
        // The row's ID is also the treasure's unique index. One failure is logged and the
        // remaining rows still get their turn.
        if (!CreateTreasure(row.ID, &row)) Log::Error("Treasure is null / Index : {}", row.ID);
    }
}

IGUnit* UnitCreator::CreateSkyvine(int uniqueIndex, const TableHeader_SkyvineInfo* row) {
    return CreateIGUnit(NewTreeRecord(uniqueIndex, *row));
}

void UnitCreator::CreateSkyvine() {
    const TableHeader_SkyvineInfo* row = TreeRowOrNull();
    // The cast holds because `CreateIGUnit` makes an `IGSkyvine`, or nothing, for a record of the
    // tree's type.
    auto* tree = row ? static_cast<IGSkyvine*>(CreateSkyvine(IGSkyvine::INDEX, row)) : nullptr;
    if (!tree) return;
    ZQKilnSoundPlayer::Instance->PlayCreateFlower();
    RaiseToFirstLevel(*tree);
}

void UnitCreator::NewCreateSkyvine() {
    // Returns at once; the work goes on in the routine.
    StartRoutine(PrepareSkyvine());
}

Routine UnitCreator::PrepareSkyvine() {
    if (const TableHeader_SkyvineInfo* row = TreeRowOrNull()) {
        co_await NextFrame();
        if (auto* tree = unitManager.CreateUnit<IGSkyvine>(NewTreeRecord(IGSkyvine::INDEX, *row))) {
            // Hidden but already registered, so `FinishCreateSkyvine` can find it by its index. It
            // is neither wired nor created yet: `WireTree`, `OnCreate` and `OnRefresh` wait for
            // the second half.
            tree->Owner().SetActive(false);
            groundPlane->ConnectToCoordinateSystem(*tree);
        }
    }
    // Set on failure too. Otherwise `FinishCreateSkyvine` would wait for ever instead of showing
    // its popup.
    IsCreateSkyvine = true;
}

Routine UnitCreator::FinishCreateSkyvine() {
    while (!IsCreateSkyvine) co_await NextFrame();
    // Kept as a handle, not a plain pointer, as it is used across several frames.
    const Handle<IGSkyvine> tree = dynamic_cast<IGSkyvine*>(GetUnit(IGSkyvine::INDEX));
    if (!tree) co_return Notices::ShowDataError();

    // From here on these are the steps of `Place`, `PublishTree` and `RaiseToFirstLevel`, in the
    // same order as in `CreateSkyvine` but with a frame between the heavier ones.
    tree->Owner().SetActive(true);
    WireTree(*tree);
    tree->OnCreate();
    co_await NextFrame();
    tree->OnRefresh();
    co_await NextFrame();
    PublishTree(*tree);
    ZQKilnSoundPlayer::Instance->PlayCreateFlower();
    co_await NextFrame();
    // Comes last, because the level-up works on a tree that is wired, created and refreshed.
    RaiseToFirstLevel(*tree);
}

void UnitCreator::UpdateickInfo(int plantID, double tickValue) {
    // An ID without a row changes nothing, since the row names the resource that the plant yields.
    if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(plantID)) {
        CoefficientManager::AddOrUpdateTickPlants(row->AcqResType, plantID, tickValue);
    }
}

void UnitCreator::CreateTemporaryObjectInGround(Node& object) {
    // The object is only parented and not registered, so `GetUnit`, the counts and the save know
    // nothing of it.
    object.SetParent(&groundPlane->Owner());
}

IGUnit* UnitCreator::GetUnit(int uniqueIndex) const {
    return unitManager.GetUnit(uniqueIndex);
}

IGUnitInfo* UnitCreator::GetUnitInfo(int uniqueIndex) const {
    return unitManager.GetUnitInfo(uniqueIndex);
}

int UnitCreator::GetFriendsCount(Enum_ResourceType reqResourceType) const {
    return unitManager.GetFriendsCount(reqResourceType);
}

int UnitCreator::GetGroupHeadCount(int groupIndex) const {
    return unitManager.GetGroupHeadCount(groupIndex);
}

void UnitCreator::UpdateTransform_ToUnitInfoAll() {
    unitManager.UpdateTransform_ToUnitInfoAll();
}
