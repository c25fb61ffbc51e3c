#pragma once

#include <functional>

#include "ui/main/UIMode.h"
#include "ui/main/panels/DetailPanel.h"

class IGUnit;

/// A panel about the one unit that the player held a finger on. Every mode but `LookAround` closes it.
class DescriptionPanel : public DetailPanel {
public:
    void ChangeUIMode(eUIMode mode);
    /// Lets go of the unit and tells the opener, once.
    virtual void SetReleaseUnit();

    /// Null while closed, and so during the fade-out too.
    Handle<IGUnit> Unit;
    std::function<void()> OnClose;

protected:
    void Open(IGUnit* unit, std::function<void()> onCloseCallback);
};
