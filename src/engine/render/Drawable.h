#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

struct DrawList;

/// A component that shows something in the 3D view while it is enabled, with a material that is shared or its own.
class Drawable : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    /// Null is ignored, so that a material that was not found changes nothing.
    virtual void SetSharedMaterial(std::shared_ptr<Material> shared);
    /// A material that nothing else uses: the first call replaces the shared one with a copy.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Adds what it shows to the frame being drawn.
    virtual void Submit(DrawList& list) const = 0;
    /// All that are enabled on active nodes, concealed ones included.
    static const std::vector<Drawable*>& Shown();

    /// Left out of the 3D view and its shadows, while the component stays enabled and its node active: for what stands
    /// between the camera and what it looks at. A duplicate is not concealed.
    bool IsConcealed() const { return concealer == Id(); }
    void SetConcealed(bool isConcealed) { concealer = isConcealed ? Id() : ObjectId(); }

protected:
    explicit Drawable(std::string_view materialKey) : material(Materials::Find(materialKey)) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material;
    /// A duplicate of this component still names the original here, and so makes a copy of its own.
    ObjectId materialOwner;
    ObjectId concealer;
};
