#pragma once

#include "ui/main/popups/UI_Popup.h"

/// Does nothing in a scene without popups.
inline void ShowBusyIndicator(bool shown) {
    if (UI_Popup::Instance) UI_Popup::Instance->PlayProgressIndicator(shown);
}
