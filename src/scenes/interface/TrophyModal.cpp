#include "scenes/interface/ScreenLayer.h"

void BuildTrophyModal(Piece, MainMenuUI&) {}
