#include "scenes/MainScene.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/interface/Shop.h"
#include "scenes/kit/Kit.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/main/UI3D_All.h"

void BuildDetailLayer(Node& area, const MainScene&) {
    Canvas::AddTo(area, LayerOrder::DETAIL);
    auto& layer = area.Add<UI3D_All>();
    layer.UI_ShopPanel = BuildShop(area);
}
