/*
 * Dims and disables the buttons and widgets found on a set of nodes, and puts them back later.
 * Both ways go through Apply, which works on the lists that Initialize gathered, so the restoring
 * has to come before those lists are cleared.
 */
#include "ui/main/controls/UI_Neutralizer.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"

void UI_Neutralizer::Initialize(std::vector<Handle<Node>> objects) {
    Release();
    UIObjects = std::move(objects);
    for (const auto& object : UIObjects) {
        if (Button* button = object->Get<Button>()) Buttons.emplace_back(button);
        if (Widget* widget = object->Get<Widget>()) Widgets.emplace_back(widget);
    }
    Apply(false, Alpha);
}

void UI_Neutralizer::Release() {
    // Buttons come back enabled and widgets at alpha 1, whatever they had before Initialize.
    Apply(true, 1);
    UIObjects.clear();
    Buttons.clear();
    Widgets.clear();
}

bool UI_Neutralizer::Contains(const Node* object) const {
    return std::ranges::count(UIObjects, object, &Handle<Node>::Get) > 0;
}

void UI_Neutralizer::Apply(bool isEnabled, float alpha) const {
    for (Button* button : Buttons) {
        if (button) button->SetEnabled(isEnabled);
    }
    for (Widget* widget : Widgets) {
        if (widget) widget->Alpha = alpha;
    }
}
