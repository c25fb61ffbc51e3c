#include "scenes/interface/ScreenLayer.h"

void BuildTabStrip(Piece) {}
