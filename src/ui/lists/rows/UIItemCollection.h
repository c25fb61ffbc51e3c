#pragma once

#include "ui/lists/rows/UIItemBase.h"

class TweenPlayer;
struct TableHeader_CollectionInfo;

/// A collection of friends and its one reward. No friend arrives while it is shown, so it does not watch its record.
class UIItemCollection : public UIItemBase {
public:
    void SetPreFab(const TableHeader_CollectionInfo* row);
    /// Anything but a record with its reward still to take shows as taken.
    void RefreshPreFab(const IRefreshInfo* info) override;
    void OnClickRightButton();

    /// There is no reward left to take.
    bool IsLock = false;
    Handle<Sprite> BG;
    Handle<Label> rewardInfo;
    Handle<Sprite> rewardIcon;
    Handle<Sprite> rewardBtnSprite;
    Handle<Widget> rewardBtnWidget;
    Handle<Node> completeObject;
    Handle<TweenPlayer> rewardTweenPlayer;

    void OnAwake() override;

private:
    void Lock();
};
