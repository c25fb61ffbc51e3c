#pragma once

#include <vector>

#include "bake/Baker.h"

/// Draws the cells and lays them out in rows, each over its caption. Throws what a cell throws.
Picture DrawContactSheet(const std::vector<SheetCell>& cells);
