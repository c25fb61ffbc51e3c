#include "scenes/MainScene.h"

void BuildPopups(Node&) {}
