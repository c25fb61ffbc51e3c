#pragma once

#include <stdexcept>

#include "engine/scene/Component.h"

class IGShopUnit;
class MeshRenderer;

/// The base of a grid cell that swells while it is selected and puts off its redraws while it is hidden.
class UI_GridItem : public Component {
public:
    virtual int GroupIndex() const { return 0; }
    virtual void OnItemSelect();
    virtual void OnItemRelease();
    virtual void OnFadeIn();
    virtual void OnFadeOut();
    /// Redraws at once if it is shown, else when it next is.
    virtual void OnReserveRefresh();
    virtual void OnRefresh() { ReserveRefresh = false; }
    virtual void OnClickButton() {}
    /// The base shows no kind of row, so binding one to it is a caller's fault; a derived cell hides this with its own.
    template <class Row>
    void SetStaticInfo(const Row*) {
        throw std::logic_error("UI_GridItem::SetStaticInfo: the base cell takes no row");
    }

    Handle<MeshRenderer> Plate;
    Handle<IGShopUnit> Unit;
    bool IsSelected = false;
    bool IsShow = false;
    bool ReserveRefresh = false;

    void OnStart() override { OnReserveRefresh(); }
};
