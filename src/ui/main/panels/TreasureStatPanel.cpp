/*
 * Takes a treasure on the first press, shrinks it and then removes it from the world. The set of
 * vanishing indexes links the steps: a press adds the index, the routine erases it, and in between
 * SetUnit keeps the button off if the panel opens on that treasure again.
 */
#include "ui/main/panels/TreasureStatPanel.h"

#include "engine/scene/Node.h"
#include "ui/main/panels/TreasureStatBoard.h"
#include "world/units/IGTreasure.h"
#include "world/units/UnitCreator.h"

namespace {

constexpr float PAUSE_SECONDS = 0.3f;
constexpr int SHRINK_STEPS = 3;
constexpr float SCALE_PER_STEP = 0.3f;
constexpr float STEP_SECONDS = 0.2f;

} // namespace

void TreasureStatPanel::SetUnit(IGUnit* unit, std::function<void()> onCloseCallback) {
    Board->SetUnit(dynamic_cast<IGTreasure*>(unit));
    // Comes after the board's own SetUnit, which enables the button.
    if (unit && vanishing.contains(unit->GetIndex())) Board->ActivateButton(false);
    Open(unit, std::move(onCloseCallback));
}

// The insertion succeeds only once per index, so further presses during the shrinking start no
// second routine.
void TreasureStatPanel::OnClickButton() {
    // The treasure owns the routine, so that closing the panel cannot leave it half taken.
    if (Unit && vanishing.insert(Unit->GetIndex()).second) Unit->StartRoutine(VanishingUnit(Unit));
}

Routine TreasureStatPanel::VanishingUnit(Handle<IGUnit> treasure) {
    const bool isPaid = treasure->OnCommand();
    Board->ActivateButton(false);
    co_await RealSeconds(PAUSE_SECONDS);
    // The scale goes 0.9, 0.6, 0.3, each held for 0.2 seconds.
    for (int step = SHRINK_STEPS; step > 0; --step) {
        treasure->Owner().SetLocalScale(step * SCALE_PER_STEP);
        co_await RealSeconds(STEP_SECONDS);
    }

    const int index = treasure->GetIndex();
    vanishing.erase(index);
    // The panel may show another treasure by now, and that one must stay open.
    if (Unit.Get() == treasure.Get()) SetReleaseUnit();
    if (isPaid) UnitCreator::UnitManager->RemoveUnit(index);
}
