/*
 * Draws the models under a node through a matrix that undoes the node's own transform, turns by
 * yaw and pitch and, if asked, fits their measured bounds to the widget.
 */
#include "engine/widgets/ModelView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Brush.h"

namespace {

/// Measures the models at rest, so that an animation does not make the picture breathe.
void IncludeModels(Bounds& bounds, const Node& node, const Mat4& worldToView) {
    // An inactive node leaves out its whole subtree.
    if (!node.IsActive()) return;
    if (const auto* renderer = node.Get<MeshRenderer>(); renderer && renderer->GetModel()) {
        const Bounds& rest = renderer->GetModel()->RestBounds();
        if (!rest.IsEmpty()) bounds.Include(rest.Transformed(worldToView * node.WorldMatrix()));
    }
    for (int i = 0; i < node.ChildCount(); ++i) IncludeModels(bounds, node.Child(i), worldToView);
}

} // namespace

void ModelView::Draw(const Brush& brush) const {
    // A node scaled to nothing has no inverse matrix to work with.
    if (Owner().ChildCount() == 0 || glm::determinant(Owner().WorldMatrix()) == 0) return;
    Mat4 worldToView = glm::mat4_cast(Euler(-Pitch, 0, 0) * Euler(0, Yaw, 0)) * glm::inverse(Owner().WorldMatrix());
    if (FitsModels) {
        Bounds bounds;
        IncludeModels(bounds, Owner(), worldToView);
        if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return;
        // The tighter side decides: bounds of 4 by 1 in a widget of 200 by 100 allow 50 and 100,
        // so the scale is 50.
        const float scale = std::min(Width() / bounds.Size().x, Height() / bounds.Size().y);
        const Vec3 shift = Vec3(LocalRect().Center(), 0) - bounds.Center() * scale;
        worldToView = Compose(shift, NO_ROTATION, Vec3(scale)) * worldToView;
    }
    brush.Target.AddModels(Owner(), brush.ToWindow * worldToView, brush.Alpha);
}
