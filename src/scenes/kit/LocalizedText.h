#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Keeps the label on its node at the text of a key, in the selected language.
class LocalizedText : public Component {
public:
    void SetKey(std::string value);
    void OnEnable() override;

private:
    class Watcher;

    void Refresh();

    std::string key;
};
