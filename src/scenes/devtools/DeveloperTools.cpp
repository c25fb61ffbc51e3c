#include "scenes/MainScene.h"

void BuildDeveloperTools(Node&, const MainScene&) {}
