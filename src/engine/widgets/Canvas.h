#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"

/// One layer of the interface: a panel that always has the screen's size. Canvases are drawn by rising `Order`,
/// wherever they stand in the tree, and the topmost is the first to be touched.
class Canvas : public Panel {
public:
    static constexpr float HEIGHT = 1080;

    /// A new layer at the top of the scene.
    static Canvas& Create(std::string name, int order, const Template& build = {});
    /// Makes a layer of the node.
    static Canvas& AddTo(Node& node, int order);

    /// The screen in interface units.
    static Vec2 ScreenSize();
    /// Between `Screen` pixels and interface units.
    static Vec2 FromScreen(Vec2 pixels);
    static Vec2 ToScreen(Vec2 units);

    /// Those that are live, bottom first.
    static const std::vector<Canvas*>& All() { return all; }

    explicit Canvas(int order) : order(order) {}
    int Order() const { return order; }

    /// Whether it takes touches while the game is paused, as a system sheet must.
    bool WorksWhilePaused = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Canvas*> all;

    int order;
};
