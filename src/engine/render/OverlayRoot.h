#pragma once

#include "engine/scene/Component.h"

/// Marks a top-level node as the interface's: nothing under it appears in the 3D view, and its models show only
/// through `Overlay::AddModels`.
class OverlayRoot : public Component {};
