#include "scenes/interface/ScreenLayer.h"

void BuildPhotoInterface(Piece, UI_All&) {}
