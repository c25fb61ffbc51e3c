/*
 * Opens the panel on a unit and pages through the units of its type. SetUnit takes the list of
 * indexes once, fills the board, opens the panel and sets the arrows. TurnPage looks up the shown
 * unit's place in that list, and ChangeUnit moves to the neighbour, bringing board, camera, voice
 * and arrows along.
 */
#include "ui/main/panels/UnitStatPanel.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "ui/main/panels/UnitStatBoard.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGFriends.h"
#include "world/units/UnitCreator.h"

namespace {

void Greet(IGUnit* unit) {
    if (auto* animal = dynamic_cast<IGFriends*>(unit)) animal->PlayVoice();
}

} // namespace

void UnitStatPanel::SetUnit(IGUnit* unit, std::function<void()> onCloseCallback) {
    UnitKeyList = unit ? UnitCreator::UnitManager->GetKeyList(unit->GetUnitInfo()->UnitType) : std::vector<int>();
    Board->SetUnit(unit);
    Open(unit, std::move(onCloseCallback));
    Greet(unit);
    if (const auto page = CurrentPage()) UpdatePageButton(*page);
}

void UnitStatPanel::SetReleaseUnit() {
    UnitKeyList.clear();
    DescriptionPanel::SetReleaseUnit();
}

// The unit acts first, so that the board redraws what the command has changed.
void UnitStatPanel::OnClickButton() {
    if (!Unit) return;
    Unit->OnCommand();
    Board->OnCommand();
}

// Searched afresh on each call, so no page number has to be kept. In a list of 4, 7, 9 the unit 7
// is at place 1.
std::optional<int> UnitStatPanel::CurrentPage() const {
    const auto found = Unit ? std::ranges::find(UnitKeyList, Unit->GetIndex()) : UnitKeyList.end();
    if (found == UnitKeyList.end()) return std::nullopt;
    return found - UnitKeyList.begin();
}

void UnitStatPanel::TurnPage(int step) {
    if (!Unit) return;
    ZQKilnSoundPlayer::Instance->PlayOnOffDescription();
    if (const auto page = CurrentPage()) ChangeUnit(*page + step);
}

void UnitStatPanel::ChangeUnit(int listIndex) {
    if (listIndex < 0 || listIndex >= std::ssize(UnitKeyList)) return;
    IGUnit* unit = UnitCreator::UnitManager->GetUnit(UnitKeyList[listIndex]);
    if (!unit) return;
    Unit = unit;
    Board->SetUnit(unit);
    ZQGameManager::Instance->CameraManager->SetCamera_Clicker(&unit->Owner(), false);
    Greet(unit);
    UpdatePageButton(listIndex);
}

// In a list of three, place 0 hides the previous arrow and place 2 the next; a single unit hides
// both.
void UnitStatPanel::UpdatePageButton(int listIndex) {
    Board->PrevButton->Owner().SetActive(listIndex != 0);
    Board->NextButton->Owner().SetActive(listIndex + 1 != std::ssize(UnitKeyList));
}
