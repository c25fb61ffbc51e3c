/*
 * Draws a kind of friend in each tech state and runs the purchase of a new one. A press leads to
 * `AddFriend`, which checks the balance and starts the stork sequence; its end calls
 * `OnCreateSequenceEnd`, which takes the payment and has `OnCreateFriend` make the unit. Success
 * leads into the look-around mode, whose closing callback is `AddFriendFinally`; a failure calls
 * that directly. `isAwaitingStork` spans the time between press and arrival and blocks further
 * presses.
 */
#include "ui/lists/shop/UI_IC_CollectableObject.h"

#include "data/tables/TableRecords.h"
#include "data/text/ExtensionMethods.h"
#include "economy/goals/CollectionManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/tech/TechManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/widgets/Label.h"
#include "flow/game/ZQGameManager.h"
#include "flow/stages/InterfaceLayers.h"
#include "flow/stages/SubSystemManager.h"
#include "flow/tutorial/ZQCinematics.h"
#include "services/facade/APIManager.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/units/IGFriends.h"
#include "world/units/IGShopUnit.h"
#include "world/units/UnitCreator.h"

// The row and its ID must be stored before the last call, which builds the shop model from both.
void UI_IC_CollectableObject::SetStaticInfo(const TableHeader_FriendsInfo* info) {
    tableInfo = info;
    GroupIndex = info->ID;
    TitleLocalizationKey = Format("friend_name_{0}", info->ID);
    CraeteShopFriends();
}

void UI_IC_CollectableObject::CraeteShopFriends() {
    PlaceShopUnit(CreateShopUnit<IGShopFriends>(GroupIndex, eUnitType::Friends, tableInfo->PreFabName));
}

bool UI_IC_CollectableObject::IsReqResourceType(Enum_ResourceType type) const {
    return type == tableInfo->ReqResType1;
}

Vec3 UI_IC_CollectableObject::GetPositionInTableInfo() const {
    return {tableInfo->PosX, tableInfo->PosY, tableInfo->PosZ};
}

void UI_IC_CollectableObject::OnRefresh_Locked() {
    UI_ItemContainer::OnRefresh_Locked();
    ShowLock(ReqTech);
}

void UI_IC_CollectableObject::OnRefresh_Unlockable() {
    UI_ItemContainer::OnRefresh_Unlockable();
    ShowKind(true);
    ShowOpeningCost("ic_new_friend");
}

void UI_IC_CollectableObject::OnRefresh_LackedResource() {
    UI_ItemContainer::OnRefresh_LackedResource();
    ShowKind(true);
    ShowOpeningCost("ic_new_friend");
}

// At the maximum the button is hidden, so the method stops before it works out a next price.
void UI_IC_CollectableObject::OnRefresh_Unlocked() {
    UI_ItemContainer::OnRefresh_Unlocked();
    const bool hasRoom = HasRoom();
    ShowKind(hasRoom);
    if (!hasRoom) return;
    const Enum_ResourceType resource = tableInfo->ReqResType1;
    ShowNextCost("ic_add_friend", resource, ZQGameManager::Instance->ReCalcFriendsCost(resource, tableInfo));
}

// The population reads as owned and allowed: three friends of a maximum of five show "3/5". Button
// and lock image are opposites, so exactly one of them is active.
void UI_IC_CollectableObject::ShowKind(bool hasRoom) {
    CurrentName->SetText(LocalTitle());
    FGShade_Lock->SetActive(false);
    Population->Owner().SetActive(true);
    Population->SetText(Format("{0}/{1}", HeadCount(), tableInfo->MaxNum));
    Ability->Owner().SetActive(true);
    Ability->SetText(GetAbilityDescription());
    RightSideButton->Owner().SetActive(hasRoom);
    MaxUnitLockImage->SetActive(!hasRoom);
}

bool UI_IC_CollectableObject::HasRoom() const {
    return HeadCount() < tableInfo->MaxNum;
}

// A kind without a tech entry counts as zero heads. Otherwise the tech's value is the head count.
int UI_IC_CollectableObject::HeadCount() const {
    const TechBase* tech = TechManager::FindTech(Enum_TechTargetType::Friend, GroupIndex);
    return tech ? tech->Value : 0;
}

std::string UI_IC_CollectableObject::GetAbilityDescription() const {
    return Format("{0} {1}", ExtensionMethods::ToAbilityNameString(tableInfo),
                  CoefficientManager::ToStringAbility(tableInfo->AbilityType, tableInfo->AbilityValue));
}

std::string UI_IC_CollectableObject::GetNoticeKey() const {
    const Enum_ResourceType raised = ExtensionMethods::GetFriendsPowResourceType(tableInfo->ReqResType1);
    return ToLower(Format("{0}_pow_notice_msg", raised));
}

// A press in the locked or the lacked-resource state is logged and has no other effect.
void UI_IC_CollectableObject::OnClickButton() {
    Log::Info("OnClickButton() - derived\nPreFabName : {}", Owner().Name);
    if (NowTechState() == eTechState::Unlocked) {
        OnAddFriend();
    } else if (NowTechState() == eTechState::Unlockable) {
        OnUnlock();
    }
}

// The first friend of a kind costs its opening requirement; later ones cost what
// `ReCalcFriendsCost` gives at this moment. The balance is only checked here and nothing is
// deducted yet.
void UI_IC_CollectableObject::AddFriend() {
    const bool isFirst = NowTechState() != eTechState::Unlocked;
    const RequiredResBase* opening = isFirst ? FirstCost() : nullptr;
    Enum_ResourceType resource = tableInfo->ReqResType1;
    if (isFirst) resource = opening ? opening->Resource : Enum_ResourceType::None;
    const double price = opening ? opening->Cost() : ZQGameManager::Instance->ReCalcFriendsCost(resource, tableInfo);
    if (isAwaitingStork || !ZQGameManager::Instance->IsEnough(resource, price)) return;

    Log::Info("AddFriend() - {}", isFirst ? eTechState::Unlockable : eTechState::Unlocked);
    isAwaitingStork = true;
    // Resource, price and `isFirst` are captured by value, so the arrival settles the terms of the
    // press even if the state or the price has moved on. The handle is tested because the item may
    // be gone by then.
    ZQCinematics::Instance->StartCreateFriendSequence(GetPositionInTableInfo(),
                                                      [self = Handle(this), resource, price, isFirst] {
                                                          if (self) self->OnCreateSequenceEnd(resource, price, isFirst);
                                                      });
}

// The flag is lowered before any of the exits, so the button works again however the purchase
// ends. The balance may have shrunk during the sequence, so the result of `DoSubtraction` decides.
// Payment precedes creation, and a friend that cannot be made is refunded at the same price.
void UI_IC_CollectableObject::OnCreateSequenceEnd(Enum_ResourceType resource, double price, bool isFirst) {
    isAwaitingStork = false;
    if (!isFirst) Log::Info("OnCreateSequenceEnd()");
    if (!ZQGameManager::Instance->DoSubtraction(resource, price)) return AddFriendFinally();
    if (OnCreateFriend(isFirst)) return;
    ZQGameManager::Instance->Refund(resource, price);
    AddFriendFinally();
}

// The null check comes before the collection, the log and the announcements, so a failure leaves
// them untouched and the caller can simply refund.
bool UI_IC_CollectableObject::OnCreateFriend(bool isFirst) {
    IGUnit* unit = UnitCreator::Instance->CreateFriend(GroupIndex, tableInfo);
    if (!unit) return false;

    if (auto* newcomer = dynamic_cast<IGFriends*>(unit)) newcomer->OnAddFriend();
    CollectionManager::UpdateCollection(GroupIndex);
    SelectNewUnit();
    if (isFirst) {
        APIManager::Instance->LogEvent("UnlockFriend", "ID", std::to_string(GroupIndex));
        AnnounceUnlock("friends_unlock_title", "friends_unlock_msg");
    }
    UI3D_All::Instance->CheckRefreshShopItems(tableInfo->ReqResType1);
    if (tableInfo->PowFactor > 1) {
        // A factor of 1.25 is announced as 25 percent. Rounding matters because 1.15 - 1 falls
        // slightly below 0.15 in floating point, and cutting off the fraction would show 14.
        const int percent = RoundHalfEven((tableInfo->PowFactor - 1) * 100);
        // The toast gets a function that holds keys, not finished text, so the wording is looked
        // up in the language in use when it is called.
        UI_Popup::Instance->ShowToast([pattern = GetNoticeKey(), title = TitleLocalizationKey, percent] {
            return Format(LocalLanguageManager::GetLocalString(pattern), LocalLanguageManager::GetLocalString(title),
                          percent);
        });
    }
    InterfaceLayers::SetMode(eUIMode::LookAround);
    // The way back to the garden is handed over as a callback here, so the caller must not call
    // `AddFriendFinally` itself after a success.
    UI3D_All::Instance->SetLookAroundUnit(unit, AddFriendFinally);
    return true;
}

void UI_IC_CollectableObject::AddFriendFinally() {
    InterfaceLayers::SetMode(eUIMode::Clicker);
    SubSystemManager::Instance->Clicker_RestoreTarget();
}
