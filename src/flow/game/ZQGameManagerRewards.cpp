// Rewards, store purchases and the play log.
#include <algorithm>

#include "data/save/QPSerializationData.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "economy/buffs/BuffManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/rewards/GameLogHistoryInfo.h"
#include "economy/rewards/RewardAmount.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/HoldTapManager.h"
#include "flow/input/ZQInput_InGame_Clicker.h"
#include "flow/stages/InterfaceLayers.h"
#include "flow/tutorial/ZQCinematics.h"
#include "services/facade/APIManager.h"
#include "ui/lists/rows/UIScrollViewOutline.h"
#include "ui/lists/rows/UI_GameLog.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGFriends.h"
#include "world/units/UnitCreator.h"

namespace {

using Reward = std::pair<Enum_RewardType, double>;

// With no APIManager the event is dropped, and the unlock itself goes ahead.
void LogUnlock(std::string_view event, int id) {
    if (APIManager::Instance) APIManager::Instance->LogEvent(event, "ID", std::to_string(id));
}

bool TakeBuffReward(int id, int callID) {
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(id);
    if (!row) {
        Log::Error("Can`t find buffInfo.");
        return false;
    }
    // The coefficient stretches the row's own time: an ActiveTime of 60 with a coefficient of 1.5
    // runs for 90.
    const float stretch = CoefficientManager::GetTargetAbilityCoefficient(Enum_Ability::SkillActiveTimeUp, callID);
    BuffManager::AddBuff(row, row->ActiveTime * stretch, false);
    return true;
}

// A missing row, a missing creator and a failed creation all end in the same false, which the
// purchase loop counts as not granted.
bool TakePlantReward(int id) {
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(id);
    const IGUnit* unit = row && UnitCreator::Instance ? UnitCreator::Instance->CreatePlant(id, row) : nullptr;
    if (!unit) return false;

    ZQKilnSoundPlayer::Instance->PlayCreateFlower();
    // A unit whose info is empty or of another type yields null here and simply skips the level-up
    // callback.
    const auto* record = dynamic_cast<IGUnitLevelupInfo*>(unit->GetUnitInfo().get());
    if (record && record->OnLevelUpCallBack) record->OnLevelUpCallBack();
    LogUnlock("UnlockPlant", id);
    return true;
}

// Puts the friend in the garden without showing it, so that DeliverFriend can use it in the middle
// of a cinematic. When creation fails, the collection and the shop stay untouched.
IGUnit* AddFriend(const TableHeader_FriendsInfo& row) {
    IGUnit* unit = UnitCreator::Instance->CreateFriend(row.ID, &row);
    if (!unit) return nullptr;
    if (auto* newFriend = dynamic_cast<IGFriends*>(unit)) newFriend->OnAddFriend();
    CollectionManager::UpdateCollection(row.ID);
    // The price of a friend is looked up by how many are owned, so shop items paid in this
    // resource may now cost something else.
    if (UI3D_All::Instance) UI3D_All::Instance->CheckRefreshShopItems(row.ReqResType1);
    return unit;
}

/// The cinematic has hidden the interface, so this brings it back even when there is no friend to show.
void IntroduceFriend(IGUnit* unit) {
    if (unit && UI3D_All::Instance) {
        InterfaceLayers::SetMode(eUIMode::LookAround);
        UI3D_All::Instance->SetLookAroundUnit(unit, ZQInput_InGame_Clicker::OnCloseUI);
    } else {
        ZQInput_InGame_Clicker::OnCloseUI();
    }
}

// Gives a single item and a package the same shape, so the purchase loop needs no special case.
// For a package, RewardValue is the package's ID and not an amount. Packages are opened one level
// deep, and an unknown one gives an empty list.
std::vector<Reward> ContentsOf(const TableHeader_ShopItemInfo& item) {
    if (item.RewardType != Enum_RewardType::Package) return {{item.RewardType, item.RewardValue}};

    const int packageID = Truncate(item.RewardValue);
    std::vector<Reward> contents;
    for (const auto* line : TableDataManager::GetPackageData(packageID)) {
        contents.emplace_back(line->RewardType, line->RewardValue);
    }
    if (contents.empty()) {
        Log::Error("OnCompleteBuyProduct. Can`t find package datas shopitem:{}, packageID: {}", item.ID, packageID);
    }
    return contents;
}

} // namespace

// What the value means depends on the type: for a buff, a friend or a plant it is a table ID, so
// Plant with 12.0 creates plant 12, and for the default case it is an amount. False means that
// nothing was granted.
bool ZQGameManager::TakeReward(Enum_RewardType type, double value, int callID) {
    using enum Enum_RewardType;
    switch (type) {
        case Production:
        case Buff: return TakeBuffReward(Truncate(value), callID);
        case Friend: return TakeFriendReward(Truncate(value));
        case Plant: return TakePlantReward(Truncate(value));
        // FullTime needs no end time, and taking it a second time changes nothing but still counts
        // as granted.
        case HoldTap: HoldTapManager::Instance->SetMode(HoldTapManager::Mode::FullTime, 0); return true;
        default: return TakeAmountReward(type, RewardAmount(type, value));
    }
}

bool ZQGameManager::TakeAmountReward(Enum_RewardType type, double amount) {
    const Enum_UserPropertyType property = ExtensionMethods::ConvertToProperty(type);
    // Max marks a type that has no place in the wallet.
    if (property == Enum_UserPropertyType::Max) return false;
    // A table patch can name any amount: a negative one would take from the wallet, an infinite one fill it for good.
    if (!IsGrantable(amount)) {
        Log::Error("A reward of {} {} was refused", amount, type);
        return false;
    }
    // A full wallet takes less than the amount, and the log names what it took.
    double credited = 0;
    // Gems are a whole number kept apart from the resources, so they have their own way in and
    // out.
    if (property == Enum_UserPropertyType::Gem) {
        const int before = Diamond();
        AddGem(Truncate(amount));
        // Widened before the subtraction, so the difference cannot overflow an int.
        credited = static_cast<double>(Diamond()) - before;
    } else {
        const Enum_ResourceType resource = ExtensionMethods::ConvertToResourceType(property);
        const double before = GetResourceNumber(resource);
        IncreaseLife(resource, amount);
        // The difference also shows rounding: adding 1 to 1e20 leaves a double unchanged, and the
        // credited amount is 0.
        credited = GetResourceNumber(resource) - before;
    }
    AddPlayLog({GameLogHistoryInfo::HistoryType::Text, CommonConfig::GetValue(Format("{0}PlusSprite", property)),
                ExtensionMethods::AmountLocalText(property, credited), credited, 0},
               false);
    return true;
}

// Returns true once the stork is on its way. The friend itself is created later, by
// OnCreateSequenceEnd or by the next DeliverFriend.
bool ZQGameManager::TakeFriendReward(int id) {
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(id);
    if (!row) return false;

    // The stork carries one friend at a time, and a package may hold several.
    DeliverFriend();
    friendInFlight = row;
    SendStork({row->PosX, row->PosY, row->PosZ}, std::bind_front(&ZQGameManager::OnCreateSequenceEnd, Handle(this)));
    LogUnlock("UnlockFriend", id);
    return true;
}

// Without cinematics the arrival runs at once, inside this call, so anything it reads must be set
// beforehand.
void ZQGameManager::PlayStorkCinematic(Vec3 place, std::function<void()> onArrival) {
    if (ZQCinematics::Instance) {
        ZQCinematics::Instance->StartCreateFriendSequence(place, std::move(onArrival));
    } else {
        onArrival();
    }
}

void ZQGameManager::OnCreateSequenceEnd() {
    Log::Info("OnCreateSequenceEnd()");
    // Still in flight means that nobody has created the friend yet. If DeliverFriend got there
    // first, the unit it made is only introduced.
    if (friendInFlight) {
        // The exchange empties the field before the friend is created, so a second arrival cannot
        // create it again.
        CreateFriend_ByReward(std::exchange(friendInFlight, nullptr));
    } else {
        IntroduceFriend(deliveredFriend);
    }
}

// Creates the waiting friend without its introduction and keeps the unit for OnCreateSequenceEnd.
// The result says whether one was waiting, not whether its creation succeeded.
bool ZQGameManager::DeliverFriend() {
    if (!friendInFlight) return false;
    deliveredFriend = AddFriend(*std::exchange(friendInFlight, nullptr));
    return true;
}

void ZQGameManager::CreateFriend_ByReward(const TableHeader_FriendsInfo* row) {
    IntroduceFriend(AddFriend(*row));
}

void ZQGameManager::OnCompleteBuyProduct(int salesID) {
    Log::Info("OnCompleteBuyProduct. {}", salesID);
    const auto* item = TableDataManager::GetValueOrNull<TableHeader_ShopItemInfo>(salesID);
    if (!item) return Log::Error("OnCompleteBuyProduct. Not found shopitem:{}", salesID);
    // Max switches off the comparison by sales type, so only an earlier purchase of this same item
    // stops the grant.
    if (item->IsCheckDuplicate && IsAnyShopItem(salesID, Enum_SalesType::Max)) {
        return Log::Error("OnCompleteBuyProduct. DuplicatePurchase {}", salesID);
    }

    int granted = 0;
    std::string announcement;
    // One failed reward does not cancel the others: if the second of three fails, granted ends at
    // 2 and the popup lists two lines.
    for (const auto& [type, value] : ContentsOf(*item)) {
        if (!TakeReward(type, value, 0)) {
            Log::Error("OnCompleteBuyProduct. Failed to grant {} {} of shopitem:{}", type, value, salesID);
            continue;
        }
        // The old count is tested, so the line break goes between entries and not before the
        // first.
        if (granted++ > 0) announcement += '\n';
        announcement += ExtensionMethods::TakeRewardItemLocalText(type, value);
    }
    // With nothing granted the item is not marked as bought, so it can still be completed later.
    if (granted == 0) return;

    // Marked before the save, so that the rewards and the mark reach the file together.
    if (item->IsCheckDuplicate) platformData->DuplicatePurchase.push_back(salesID);
    FileSave(false);
    if (UI_Popup::Instance) {
        UI_Popup::Instance->ShowPopup(LocalLanguageManager::GetLocalString("purchase_success"), announcement,
                                      LocalLanguageManager::GetLocalString("answer_ok"));
    }
}

bool ZQGameManager::IsAnyShopItem(int shopID, Enum_SalesType salesType) const {
    const auto* item = TableDataManager::GetValueOrNull<TableHeader_ShopItemInfo>(shopID);
    return std::ranges::any_of(platformData->DuplicatePurchase, [&](int boughtID) {
        // Compared before any table lookup, so a bought item still counts after its row has gone.
        if (boughtID == shopID) return true;
        const auto* bought = TableDataManager::GetValueOrNull<TableHeader_ShopItemInfo>(boughtID);
        return salesType != Enum_SalesType::Max && item && bought && bought->SalesType == item->SalesType;
    });
}

// Without a log on screen the entry is dropped, not kept for later.
void ZQGameManager::AddPlayLog(const GameLogHistoryInfo& entry, bool checkDuplicate) {
    if (!gameLogUI || !gameLogUI->gameLog) return;
    gameLogUI->gameLog->AddItem(entry, std::bind_front(&ZQGameManager::UpdateDeleteList, Handle(this)), checkDuplicate);
}

void ZQGameManager::UpdateDeleteList(UIItemBase* row) {
    if (gameLogUI && gameLogUI->gameLog) gameLogUI->gameLog->AddDeleteItem(row);
}
