#pragma once

#include <span>
#include <string_view>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Label;
class RequiredResBase;
class Sprite;

/// The face of a row's action button: a cost with a gauge of how much of it is at hand, a store price, or a reward.
/// `CommonConfig` names its sprites. Dimmed, the button still takes presses.
class UI_IC_Button : public Component {
public:
    /// Shows the first cost; without any it clears the display.
    void SetReqResourceInfo(std::span<const RequiredResBase* const> costs);
    void SetReqResourceInfo(Enum_ResourceType resource, double amount);
    /// `Max` clears the display.
    void SetReqResourceInfo(Enum_UserPropertyType property, double amount);
    /// Dimmed when there is no price.
    void SetReqResourceInfoCash(std::string_view price);
    /// A buff has the look of its sales type.
    void SetRewardInfo(Enum_RewardType type, std::string_view text, Enum_SalesType salesType);
    /// Fills the cost's icon, and dims the button until that is full.
    void SetActiveReqRes(float fillRatio, bool isNew);
    void SetActiveGetRes(bool isActive);

    /// The caption, which the items write.
    Handle<Label> Description;
    /// The cost's group; may be null.
    Handle<Node> ReqPrefab;
    Handle<Sprite> ReqResTypeImage;
    Handle<Sprite> ReqResTypeImage_Fill;
    Handle<Label> ReqResNumber;
    /// The reward's group; may be null.
    Handle<Node> GetPrefab;
    Handle<Sprite> GetResTypeImage;
    Handle<Label> GetResDescription;
    Handle<Sprite> ButtonBG;
    /// The background for something never opened before; may be null.
    Handle<Sprite> ButtonBGUnlock;
    /// May be null.
    Handle<Node> Notice;

private:
    /// Takes the backgrounds of the kind with this name.
    void SetBackgrounds(std::string_view kind, std::string_view newEnding);
    void ShowGroup(bool isCost);
};
