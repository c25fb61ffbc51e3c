#include "scenes/MainScene.h"

void RegisterWorldTemplates() {}
