#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct IRefreshInfo;
struct TableHeader_AttendanceInfo;

/// A cell of a `UIFixedCellOutline`.
class UICellBase : public Component {
public:
    /// Redraws the cell from a record; one of another kind is ignored.
    virtual void RefreshPreFeb(const IRefreshInfo* /*info*/) {}

    int ID = 0;
};

/// A day of the attendance calendar. Once claimed it takes its reward's colour, and a check mark for its number.
class UICellAttendance : public UICellBase {
public:
    void SetPreFab(const TableHeader_AttendanceInfo* row, bool checked);
    void SetBGAndFont(const TableHeader_AttendanceInfo* row);
    /// Hours of income show as what they would pay now.
    void SetRewardText(const TableHeader_AttendanceInfo* row);
    void RefreshPreFeb(const IRefreshInfo* info) override;

    bool isChecked = true;
    Handle<Sprite> BG;
    Handle<Label> day;
    Handle<Sprite> checkImage;
    Handle<Sprite> rewardIcon;
    Handle<Label> rewardLabel;
};
