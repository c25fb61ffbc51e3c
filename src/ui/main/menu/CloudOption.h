#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The settings' row for the cloud save, which needs a sign-in.
class CloudOption : public Component {
public:
    void RefreshPrefab();
    void RefreshAuthState();

    Handle<Label> Title;
    Handle<Label> SubTitle;
    Handle<Label> Load;
    Handle<Label> Save;
    Handle<Sprite> LoadButtonBG;
    Handle<Sprite> SaveButtonBG;

    void OnStart() override { RefreshPrefab(); }
    void OnFixedStep() override { RefreshAuthState(); }
};
