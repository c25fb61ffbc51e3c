#pragma once

#include "engine/scene/Node.h"

class IGUnit;
struct ZQPoint2D;

/// The parent of every unit: the positions in tables and records are local to it.
class Ground : public Component {
public:
    static inline Handle<Ground> Instance;

    /// Adopts the unit and gives it the pose of its record.
    void ConnectToCoordinateSystem(IGUnit& unit);
    /// The ground's rotation and scale play no part.
    Vec3 ConvertLocalToWorld(Vec3 local) const { return Owner().Position() + local; }

    void InitializePickingPlane() {}
    ZQPoint2D SetMainDebugPanel() const;
    void ResetPosAndScale(int size);

    Handle<Node> plane;

protected:
    void OnAwake() override { Instance = this; }
};
