#include "scenes/interface/ScreenLayer.h"

void BuildPlayLog(Piece, const MainScene&) {}
