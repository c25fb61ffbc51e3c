#pragma once

#include "data/tables/TableEnums.h"

/// What a reward's value comes to now. Hours of income are worth the current production, and a garden that produces
/// nothing counts as producing 1 a second; the value of any other kind is its amount.
double RewardAmount(Enum_RewardType type, double value);
