#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

struct TableHeader_SkillInfo;

/// An item of the skill list.
class UI_SkillGridBase : public Component {
public:
    /// The alpha of a dimmed button, which still takes presses.
    static constexpr float INACTIVE_ALPHA = 0.5f;

    /// 0 for an item that shows no skill.
    virtual int SkillID() const { return 0; }
    /// Called by the list at every fixed step.
    virtual void UpdateItem() {}
    virtual void SetSkillInfo(const TableHeader_SkillInfo*) {}
    /// Redraws from the managers' present state.
    virtual void RefreshTimePrefab() {}

protected:
    static const std::string& Text(std::string_view key);
    /// Fills the pattern with whole minutes, which go on past 59, and seconds.
    static std::string Clock(float seconds, std::string_view pattern = "{0:D2}:{1:D2}");
};
