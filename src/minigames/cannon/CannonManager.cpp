/*
 * Writes the cannon toy's label and swaps that label for the folding screens, showing one while
 * the other is hidden.
 */
#include "minigames/cannon/CannonManager.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

void CannonInfo::SetText(std::string_view text) {
    infoLabel->SetText(text);
}

void CannonInfo::SetActiveUI(bool isActive) {
    infoLabel->Owner().SetActive(isActive);
}

void CannonManager::SetActiveFoldingScreen(bool isActive) {
    cannonInfoUI->SetActiveUI(!isActive);
    // Entries may be empty and are then passed over.
    for (Node* screen : foldingScreens) {
        if (screen) screen->SetActive(isActive);
    }
}
