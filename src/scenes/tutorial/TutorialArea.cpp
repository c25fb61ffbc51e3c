#include "scenes/MainScene.h"

void BuildTutorial(Node&, const MainScene&) {}
