#pragma once

#include "world/characters/EyeBall.h"
#include "world/environment/MaterialManager.h"
#include "world/units/IGUnit.h"

class Character;
class Ground;

/// An animal of the garden. It walks as a `ZQCharacter`, and its bubble holds either a heart that pays when tapped or
/// an emotion. Hearts are not saved.
class IGFriends : public IGUnit {
public:
    int GetLevel() const override { return 1; }
    std::string GetLocalName() const override { return LocalText("friend_name_{0}", GetGroupIndex()); }
    std::string GetLocalDesc() const override { return LocalText("friend_desc_{0}", GetGroupIndex()); }
    Enum_TechTargetType GetTechTargetType() const override { return Enum_TechTargetType::Friend; }
    int GetTechTypeID() const override { return GetGroupIndex(); }
    /// The ID of its table row.
    int GetGroupIndex() const { return UnitCollectInfo->GroupIndex; }
    void SetUnitInfo_GroupIndex(int groupIndex) { UnitCollectInfo->GroupIndex = groupIndex; }

    void OnCreate() override;
    void OnRefresh() override;
    /// Counts a friend that has just arrived, as opposed to one that was loaded, and turns the camera to it.
    virtual void OnAddFriend();

    void AddSpeechBubble() override;
    void OnClickSpeechBubble() override;
    void SetSB_Heart(Enum_ResourceType resType, double resValue);
    /// Withdraws a heart unpaid.
    void SetBubbleEmotion(bool isActive, EyeBall::eEmotion emotion);
    bool IsResSBSettedUp() const { return SB_ResType != Enum_ResourceType::None; }

    void PlayVoice();
    void AgentFreeze(bool isFreeze);
    void SetGridSystem(Ground*) {}

    std::shared_ptr<IGUnitCollectInfo> UnitCollectInfo;
    eUnitColor ColorForEffect = eUnitColor::None;
    /// The heart on offer; `None` and 0 without one.
    Enum_ResourceType SB_ResType = Enum_ResourceType::None;
    double SB_ResValue = 0;

protected:
    void OnFrame() override;

private:
    void CloseBubble();

    Handle<Character> CharacterRoot;
};
