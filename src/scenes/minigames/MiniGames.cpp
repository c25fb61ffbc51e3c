#include "scenes/MainScene.h"

void BuildMiniGames(Node&, const MainScene&) {}
