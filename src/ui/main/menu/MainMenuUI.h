#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class Sprite;

/// The buttons that lead from the garden to everything else, their notice badges and the modal panels.
class MainMenuUI : public Component {
public:
    void OnClickUI_Shop();

    /// Shows or hides a badge; one that is shown plays its attention tween.
    void SetNoticeIconScale(Sprite* icon, bool isShown);
    void NeutralizeAllButtons();
    void RestoreButtons_FromNeutralizer();
    /// Puts the buttons that a tutorial mode lifted out back into the bar.
    void RollBackButtonParent(eUIMode mode);

    /// Development builds only.
    void SetTestButtonSprite(int index);

    Handle<Sprite> SkyvineNoticeIcon;
    Handle<Sprite> PlantsNoticeIcon;
    Handle<Sprite> FriendsNoticeIcon;
};
