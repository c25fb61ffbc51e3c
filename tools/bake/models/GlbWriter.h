#pragma once

#include <string>

#include "bake/models/BuiltNode.h"

/// The bytes of a binary glTF file, whose right-handed space is the game's with x negated.
std::string EncodeGlb(const BuiltModel& model);
