#pragma once

#include "data/tables/TableEnums.h"
#include "flow/tutorial/UI_Cinematics.h"

class Sprite;
class TweenPlayer;

/// The layer through which the ant talks to the player, with the bar and the level text that show a step's progress.
class UI_TutorialAll : public UI_Cinematics {
public:
    using UI_Cinematics::SetMessageText;

    /// Shows the layer, empty for a new step.
    void ResetTutorial(bool isShowLetterBox, bool isShowSkipButton);
    /// Shows a row of the `Continuity` table; `rewardMsg` fills its "{0}". A missing row changes nothing.
    void SetMessageAllByConti(int contiIndex, std::string_view rewardMsg = {});
    void SetMessageText(std::string_view message, Enum_ContiIcon icon, Enum_ContiEmotion emotion);
    /// 0 is low, 1 high, 2 high beside a panel, and any other the top.
    void SetMessagePos(int posIndex);
    void SetAntIcon(Enum_ContiIcon icon);
    void SetAntEmotion(Enum_ContiEmotion emotion);
    void FadeOutMessage();

    void ActiveResUI(bool flag);
    void SetResValue(float value);
    void SetResValue(int nowValue, int maxValue);
    void SetLevelUpText(int level, std::string_view maxLevel);
    void ActivateLevelUpText(bool flag);
    void OnClickSkipButton() override;

    Handle<Sprite> AntIcon;
    Handle<Sprite> AntEmotion;
    /// The one on its own node. It must go on from where it is, since some rows are shown anew every frame.
    Handle<TweenPlayer> UITweenMessage;
    Handle<Sprite> ResRed_Fill;
    Handle<Sprite> ResRed_BG;
    Handle<Label> LevelUpText;

    void OnAwake() override;

private:
    void HideMarks();
};
