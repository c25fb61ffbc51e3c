#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

/// Makes the rows of the panels' lists from their templates. A failure is logged, leaves nothing behind and gives null.
struct PanelRows {
    static Node* Create(std::string_view templatePath, Node& list) {
        Node* row = Templates::Instantiate(templatePath, &list);
        if (!row) Log::Error("PreFab is null!\nMayBe wrong prefab path");
        return row;
    }

    template <class T>
    static T* Create(std::string_view templatePath, Node& list) {
        Node* row = Create(templatePath, list);
        T* item = row ? row->Get<T>() : nullptr;
        if (row && !item) {
            Log::Error("Casting failed!\nMayBe wrong prefab");
            row->Destroy();
        }
        return item;
    }
};
