/*
 * Compares the requested state with the stored one and logs repeats.
 */
#include "flow/stages/SubSystem.h"

#include "engine/core/Log.h"

bool SubSystem::ActiveSystem(bool flag) {
    if (flag != IsActiveSystem) return true;
    Log::Info("Same state : {}", flag ? "True" : "False");
    return false;
}
