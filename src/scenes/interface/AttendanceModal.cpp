#include "scenes/interface/ScreenLayer.h"

void BuildAttendanceModal(Piece, MainMenuUI&) {}
