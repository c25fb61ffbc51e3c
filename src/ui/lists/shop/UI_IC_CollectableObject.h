#pragma once

#include <string>
#include <vector>

#include "ui/lists/shop/UI_ItemContainer.h"

struct TableHeader_FriendsInfo;

/// A kind of friend in the shop. Its button sends for the stork; the price is fixed at the press and paid on arrival.
class UI_IC_CollectableObject : public UI_ItemContainer {
public:
    void SetStaticInfo(const TableHeader_FriendsInfo* info);
    void CraeteShopFriends();

    Enum_TechTargetType GetTechTargetType() const override { return Enum_TechTargetType::Friend; }
    int GetTableID() const override { return GroupIndex; }
    bool IsReqResourceType(Enum_ResourceType type) const override;
    Vec3 GetPositionInTableInfo() const override;
    bool HasRoom() const override;
    void OnClickButton() override;
    void OnRefresh_Locked() override;
    void OnRefresh_Unlockable() override;
    void OnRefresh_LackedResource() override;
    void OnRefresh_Unlocked() override;
    virtual void OnUnlock() { AddFriend(); }
    virtual void OnAddFriend() { AddFriend(); }

    /// Does not count heads: at the maximum the button is hidden.
    void AddFriend();
    /// Makes the friend and opens its panel. False, with nothing changed, when it cannot be made.
    bool OnCreateFriend(bool isFirst);
    /// Returns the interface and the camera to the garden.
    static void AddFriendFinally();
    std::string GetAbilityDescription() const;
    /// The key of the pattern that tells how much this friend raises its resource.
    std::string GetNoticeKey() const;

    /// The row's ID.
    int GroupIndex = 0;
    Handle<Label> Population;
    Handle<Label> Ability;
    std::vector<Handle<UI_TechReq>> ReqTech;
    /// Stands in for the button once all of the kind are owned.
    Handle<Node> MaxUnitLockImage;

private:
    int HeadCount() const;
    /// What every state but the locked one shows.
    void ShowKind(bool hasRoom);
    void OnCreateSequenceEnd(Enum_ResourceType resource, double price, bool isFirst);

    const TableHeader_FriendsInfo* tableInfo = nullptr;
    /// The list takes presses while it fades away, and a second one could pass the maximum.
    bool isAwaitingStork = false;
};
