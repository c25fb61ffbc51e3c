#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Widget;

/// Greys out and disables one set of buttons at a time.
class UI_Neutralizer : public Component {
public:
    /// Restores the previous set first.
    void Initialize(std::vector<Handle<Node>> objects);
    void Release();
    bool Contains(const Node* object) const;

    float Alpha = 0.4f;
    std::vector<Handle<Node>> UIObjects;
    std::vector<Handle<Button>> Buttons;
    std::vector<Handle<Widget>> Widgets;

    void OnDestroy() override { Release(); }

private:
    void Apply(bool isEnabled, float alpha) const;
};
