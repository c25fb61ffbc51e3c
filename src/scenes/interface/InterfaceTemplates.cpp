#include "scenes/MainScene.h"

void RegisterInterfaceTemplates() {}
