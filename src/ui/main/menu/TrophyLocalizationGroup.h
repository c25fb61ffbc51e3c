#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Label;

/// The trophy modal's title, tab badges and daily final reward.
class TrophyLocalizationGroup : public Component {
public:
    /// Sets its texts, then hands the title to `setTitle`.
    void LocalizeText(const std::function<void(Label&)>& setTitle);
};
