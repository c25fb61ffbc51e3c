#include "scenes/MainScene.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/interface/Shop.h"

void RegisterInterfaceTemplates() {
    RegisterShopTemplates();
    RegisterTrophyTemplates();
    RegisterAttendanceTemplates();
    RegisterPlayLogTemplates();
}
