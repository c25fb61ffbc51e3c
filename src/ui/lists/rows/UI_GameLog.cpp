/*
 * Sets the log's row step to 50 units downwards and passes visibility and updates on to the panel
 * and its list.
 */
#include "ui/lists/rows/UI_GameLog.h"

#include "engine/scene/Node.h"
#include "ui/lists/rows/UIScrollViewOutline.h"

void UI_GameLog::OnAwake() {
    gameLog->YOffsetLength = -50;
}

void UI_GameLog::SetActiveUI(bool isActive) {
    gameLogPanel->SetActive(isActive);
}

void UI_GameLog::UpdateScrollViewItem() {
    gameLog->UpdateItem();
}
