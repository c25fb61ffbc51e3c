#include "scenes/MainScene.h"
#include "scenes/interface/Shop.h"

void RegisterInterfaceTemplates() {
    RegisterShopTemplates();
}
