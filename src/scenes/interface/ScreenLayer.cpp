#include "scenes/MainScene.h"

void BuildScreenLayer(Node&, const MainScene&) {}
