/*
 * Runs in one call the functions that register the interface's templates, among them the cells of
 * the attendance calendar.
 */
#include "scenes/MainScene.h"
#include "scenes/interface/DetailLayer.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/interface/Shop.h"

void RegisterInterfaceTemplates() {
    RegisterShopTemplates();
    RegisterSkillTemplates();
    RegisterStatTemplates();
    RegisterTrophyTemplates();
    RegisterAttendanceTemplates();
    RegisterPlayLogTemplates();
}
