/*
 * Hands ResetData to FreshProcess during static initialization, through a constant's initializer.
 */
#include "data/FreshData.h"

namespace {

const bool installed = FreshProcess::Install(ResetData);

} // namespace
