#pragma once

#include "engine/scene/Node.h"

class Extention {
public:
    /// Puts a node and all beneath it on a layer.
    static void ChangeLayerAllChildren(Node& node, int layer) { node.SetLayerInChildren(layer); }
};
