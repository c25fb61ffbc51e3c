#include "scenes/MainScene.h"

void BuildDetailLayer(Node&, const MainScene&) {}
