#pragma once

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "ui/main/UIPosConverter.h"

/// Stretches the reference screen over the real one, so that places from `UIPosConverter` hold in any window.
class ReferenceScreen : public Component {
public:
    void OnFrame() override {
        if (std::exchange(version, Screen::Version()) == Screen::Version()) return;
        UIPosConverter::Initialize();
        Owner().SetLocalScale({Canvas::ScreenSize().x / UIPosConverter::ScreenFixedWidth, 1, 1});
    }

private:
    int version = -1;
};
