#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
class UIFixedCellOutline;

/// The attendance modal's texts, and the reward of the day to claim, which it looks up whenever it is shown.
class AttendanceLocalizationGroup : public Component {
public:
    void LocalizeText();

    Handle<Label> attendanceTitle;
    Handle<Label> attendanceSubTitle;
    Handle<Label> attendanceGetButtonTitle;
    Handle<Sprite> todayRewardIcon;
    Handle<Label> todayRewardLabel;
    /// Says that the number counts hours of income.
    Handle<Node> hoursCaption;
    /// Laid around the day's cell of the calendar.
    Handle<Node> todayFrame;
    Handle<UIFixedCellOutline> calendar;

    void OnEnable() override;

private:
    void ShowToday();
};
