#pragma once

#include "scenes/kit/Element.h"

class ShopPanel;

/// The shop's side panel with its three empty pages; it starts closed.
ShopPanel& BuildShop(Element layer);
/// The rows that the pages are filled with.
void RegisterShopTemplates();
