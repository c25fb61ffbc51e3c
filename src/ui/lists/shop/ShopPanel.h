#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The shop with its three pages.
class ShopPanel : public Component {
public:
    static inline Handle<ShopPanel> Instance;

    /// Keeps the store's own price text of a product.
    void SetInAppPrice(const std::string& productID, const std::string& price);
};
