#pragma once

#include "engine/net/HttpRequest.h"
#include "services/facade/APIManager.h"
#include "services/time/NTPThread.h"

/// Blocks until the servers have answered what was asked in this frame. A simulated clock calls it after every frame,
/// so that its runs repeat; the real game never does.
inline void SettleExchanges() {
    HttpRequest::Settle();
    if (APIManager::Instance) APIManager::Instance->ServerTimeThread->Settle();
}
