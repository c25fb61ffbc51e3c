#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class Material;

/// A white flash for a scene's own events: a backdrop that turns opaque within a second.
class ZQScreenEffect : public Component {
public:
    /// Flashes with any of `BGMaterials` but the last.
    void GameClear();
    void Reset();

    Handle<Node> BGObject;
    std::shared_ptr<Material> BGMaterialForAlpha;
    Color BGColor{1, 1, 1, 0};
    bool IsActive = false;
    std::vector<std::shared_ptr<Material>> BGMaterials;

protected:
    void OnAwake() override;

private:
    Routine Flash();
    void SetAlpha(float alpha);
};
