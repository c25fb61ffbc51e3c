/*
 * Holds one current area and maps it to a node to look at and a node for the camera. The tree's
 * area has no case of its own in either switch and is served by the default path.
 */
#include "flow/stages/LookAround.h"

#include "flow/game/ZQGameManager.h"
#include "world/units/IGSkyvine.h"

bool LookAround::ActiveSystem(bool flag) {
    // A repeated state leaves flag and area alone, while a real change, on or off, puts the area
    // back to the tree.
    if (!SubSystem::ActiveSystem(flag)) return false;
    IsActiveSystem = flag;
    NowArea = eArea::Skyvine;
    return true;
}

LookAround::eArea LookAround::ChangeToNextArea() {
    // `Max` serves as the count: Hill is 5, and (5 + 1) % 6 gives 0, which is Skyvine.
    NowArea = static_cast<eArea>((ToInt(NowArea) + 1) % ToInt(eArea::Max));
    return NowArea;
}

Node* LookAround::GetTarget() const {
    switch (NowArea) {
        case eArea::Desert: return DesertPos;
        case eArea::Well: return WellPos;
        case eArea::Tundra: return TundraPos;
        case eArea::Glacier: return GlacierPos;
        case eArea::Hill: return HillPos;
        default: break;
    }
    const ZQGameManager* game = ZQGameManager::Instance;
    return game && game->Skyvine ? game->Skyvine->GetActiveModel() : nullptr;
}

Node* LookAround::GetDestCam() const {
    switch (NowArea) {
        case eArea::Desert: return DesertDestCam;
        case eArea::Well: return WellPosDestCam;
        case eArea::Tundra: return TundraPosDestCam;
        case eArea::Glacier: return GlacierDestCam;
        case eArea::Hill: return HillPosDestCam;
        default: return GrassDestCam;
    }
}
