#include "scenes/interface/ScreenLayer.h"

void BuildTimedOffer(Piece) {}
