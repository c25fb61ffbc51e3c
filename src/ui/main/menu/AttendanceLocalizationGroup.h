#pragma once

#include "engine/scene/Component.h"

/// The attendance modal's texts and today's reward.
class AttendanceLocalizationGroup : public Component {
public:
    void LocalizeText();
};
