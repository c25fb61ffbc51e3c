/*
 * Forwards to whichever of the two interface singletons exist; a missing one neither receives a
 * mode nor stops a description from opening.
 */
#include "flow/stages/InterfaceLayers.h"

#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"

void InterfaceLayers::SetMode(eUIMode mode) {
    if (UI_All::Instance) UI_All::Instance->SetUIMode(mode);
    if (UI3D_All::Instance) UI3D_All::Instance->SetUIMode(mode);
}

bool InterfaceLayers::CanOpenDescription() {
    return (!UI_All::Instance || UI_All::Instance->CanOpenDescUI()) &&
           (!UI3D_All::Instance || UI3D_All::Instance->CanOpenDescUI());
}
