#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
class TechInfo;

/// One requirement of a locked item, marked as met or unmet.
class UI_TechReq : public Component {
public:
    /// Shows the tech's requirement of that index, and hides itself when there is none.
    void SetReqTechInfo(const TechInfo* tech, int index);

    Handle<::Sprite> Sprite;
    Handle<::Label> Label;
};
