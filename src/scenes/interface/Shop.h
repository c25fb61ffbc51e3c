#pragma once

#include "scenes/kit/Piece.h"

class ShopPanel;

/// The shop's side panel with its three empty pages; it starts closed.
ShopPanel& BuildShop(Piece layer);
/// The rows that the pages are filled with.
void RegisterShopTemplates();
