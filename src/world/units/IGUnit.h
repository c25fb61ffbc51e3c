#pragma once

#include <memory>
#include <string>

#include "data/save/IGUnitInfo.h"
#include "engine/scene/Node.h"

class Label;
class SpeechBubble;

/// Something in the garden that the player owns or collects. Its record is its whole persistent state, and is the very
/// object that the save holds. `UnitCreator` makes units and calls `OnCreate`, then `OnRefresh`.
class IGUnit : public Component {
public:
    virtual int GetIndex() const { return UnitBasicInfo->UniqueIndex; }
    virtual int GetLevel() const { return 0; }
    /// The tree's tap base, or a plant's amount per tick.
    virtual double GetCurrentRes() const { return 0; }
    virtual std::string GetLocalName() const { return {}; }
    virtual std::string GetLocalDesc() const { return {}; }
    virtual void OnCreate() {}
    virtual void OnRefresh() {}
    /// What the button of its panel does. False when nothing happened.
    virtual bool OnCommand() { return false; }
    virtual Enum_TechTargetType GetTechTargetType() const { return Enum_TechTargetType::None; }
    virtual int GetTechTypeID() const { return GetIndex(); }

    // The pose is local to the ground. A unit's view shares its node, and so follows.
    virtual void SetPosition(Vec3 position) { Owner().SetLocalPosition(position); }
    virtual void SetRotation(Quat rotation) { Owner().SetLocalRotation(rotation); }
    virtual void UpdateTransform_ToUnitInfo();
    virtual void SetParentTransform(Node* parent) { Owner().SetParent(parent); }
    void UpdateTransform_FromUnitInfo();

    virtual void OnClick() {}
    virtual void OnDrag() {}
    virtual void OnClickSpeechBubble() {}
    virtual void AddSpeechBubble();

    void SetUnitBasicInfo(std::shared_ptr<IGUnitInfo> info) { UnitBasicInfo = std::move(info); }
    const std::shared_ptr<IGUnitInfo>& GetUnitInfo() const { return UnitBasicInfo; }
    bool IsMatchType(eUnitType type) const { return UnitBasicInfo->UnitType == type; }
    void CreateTextForDebug() {}

    /// What its level-ups, or for a friend its arrival, are paid in.
    Enum_ResourceType RequestResource = Enum_ResourceType::None;
    Handle<Label> TextForDebug;
    Handle<SpeechBubble> SpeechBubbleObject;
    /// A grandchild of the unit's node.
    Handle<Node> SpeechBubbleAttachPos;

protected:
    /// The text whose key is `keyPattern` filled with `number`.
    static std::string LocalText(std::string_view keyPattern, int number);
    /// Adds 1 to its entry in the unlock tree, and has the shop redraw what depends on that.
    void AdvanceTech() const;
    /// Shows the resource's burst at the unit, at a size that suits the camera, with its sound.
    void PlayResourceGain(Enum_ResourceType type) const;

    std::shared_ptr<IGUnitInfo> UnitBasicInfo;
};
