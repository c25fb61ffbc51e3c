#include "scenes/interface/ScreenLayer.h"

void BuildPenguinInterface(Piece, UI_All&) {}
