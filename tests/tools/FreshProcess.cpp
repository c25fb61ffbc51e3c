/*
 * Registers ResetEngine as the reset while static objects are being initialised.
 */
#include "engine/FreshProcess.h"

namespace {

const bool installed = FreshProcess::Install(ResetEngine);

} // namespace
