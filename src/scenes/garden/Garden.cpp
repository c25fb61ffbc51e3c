#include "scenes/MainScene.h"

void BuildGarden(Node&, const MainScene&) {}
