#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

/// Relays the taps and drags that the picking finds on a 3D object to their handlers, in order.
class SelectableEventDelegate : public Component {
public:
    virtual void OnClick();
    virtual void OnDrag();

    std::vector<std::function<void()>> OnClickEvent;
    std::vector<std::function<void()>> OnDragEvent;
    /// What a drag that starts on this object refers to.
    Handle<Node> DraggingObject;
};
