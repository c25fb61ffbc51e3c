/*
 * Polls the remaining time of the buff entries every fixed step and moves an entry between the
 * grid and the bar's own node as its time starts and runs out. `IsInGrid` records where an entry
 * is, so the grid is laid out again only on a change. Changing the mode switches just the grid's
 * node, not this component.
 */
#include "ui/main/status/UI_BuffStatus.h"

#include <algorithm>

#include "economy/buffs/BuffManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"

// The cap also keeps the value within an `int`, whose limit is about 2.1 billion.
void UI_UserBuff::ShowTime(float seconds) {
    // A wrong device clock can put the end of a buff centuries ahead.
    const int whole = Truncate(std::min(seconds, 1e9f));
    if (std::exchange(shownSeconds, whole) == whole) return;
    // 3599 gives "59:59" and 3600 gives "01:00:00".
    BuffValue->SetText(whole < 3600 ? Format("{0:D2}:{1:D2}", whole / 60, whole % 60)
                                    : Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60));
}

void UI_BuffStatus::ChangeUIMode(eUIMode mode) {
    using enum eUIMode;
    // A mode missing from this list shows the bar.
    constexpr std::array HIDING{AllHide, AutoHide, Stat, Attendance, Option, Piano, LookAround, ScreenCapture, Max};
    GridObject->Owner().SetActive(std::ranges::count(HIDING, mode) == 0);
}

void UI_BuffStatus::IncludeInGrid(UI_UserBuff& buff) {
    buff.Owner().SetActive(true);
    buff.Owner().SetParent(&GridObject->Owner(), Node::Keep::LocalPose);
    buff.IsInGrid = true;
    GridObject->Reposition();
}

void UI_BuffStatus::ExcludeInGrid(UI_UserBuff& buff) {
    buff.Owner().SetActive(false);
    buff.Owner().SetParent(&Owner(), Node::Keep::LocalPose);
    buff.IsInGrid = false;
    GridObject->Reposition();
}

void UI_BuffStatus::OnStart() {
    // Makes the nodes agree with `IsInGrid` before the first step relies on it.
    for (const auto& buff : UIBuffList) ExcludeInGrid(*buff);
}

void UI_BuffStatus::OnFixedStep() {
    for (const auto& buff : UIBuffList) {
        const float seconds = static_cast<float>(BuffManager::GetBuffTime(buff->SkillID));
        if (seconds > 0) {
            buff->ShowTime(seconds);
            if (!buff->IsInGrid) IncludeInGrid(*buff);
        } else if (buff->IsInGrid) {
            ExcludeInGrid(*buff);
        }
    }
}
