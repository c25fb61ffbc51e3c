#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

/// A new last child of `parent`, made from the template at `path`. Null, with nothing left behind, when there is no
/// such template or it makes no `Row`.
template <class Row>
Row* InstantiateRow(std::string_view path, Node& parent) {
    Node* node = Templates::Instantiate(path, &parent);
    if (!node) {
        Log::Error("PreFab is null!! - {}", path);
        return nullptr;
    }
    Row* row = node->Get<Row>();
    if (!row) node->Destroy();
    return row;
}
