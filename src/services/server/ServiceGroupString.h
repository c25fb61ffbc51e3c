#pragma once

#include "engine/core/Enum.h"

/// Which audience the version server says this build is for; `None` until it has answered.
NAMED_ENUM(ServiceGroupString, None, Dev, QA, Review, Release, Max);
