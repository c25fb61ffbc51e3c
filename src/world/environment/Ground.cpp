/*
 * Places units under the ground's node and fits the plane to a given size.
 */
#include "world/environment/Ground.h"

#include "data/common/ZQPoint2D.h"
#include "engine/render/Drawable.h"
#include "world/units/IGUnit.h"

void Ground::ConnectToCoordinateSystem(IGUnit& unit) {
    // The parent comes first, since the pose is local to it.
    unit.SetParentTransform(&Owner());
    unit.UpdateTransform_FromUnitInfo();
}

ZQPoint2D Ground::SetMainDebugPanel() const {
    return {};
}

void Ground::ResetPosAndScale(int size) {
    const auto side = static_cast<float>(size);
    // A size of 50 puts the plane at 5, 1, 5 and repeats its texture 50 times each way.
    plane->SetLocalPosition({side * 0.1f, 1, side * 0.1f});
    if (auto* drawable = plane->Get<Drawable>()) drawable->OwnMaterial()->SetTextureTiling("_MainTex", Vec2(side));
}
