#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Label;

/// An interface for a single step: a line that names its goal, and a skip button.
class UI_Step : public Component {
public:
    virtual void OnClickSkip();

    Handle<Label> SkipDescription;

    void OnAwake() override;
};

/// Its button hurries the seed along, since the tutorial cannot be left without a tree.
class UI_Clicker1Step : public UI_Step {
public:
    void OnClickSkip() override;

    Handle<Label> Message;
    Handle<Node> SkipButton;

    void OnAwake() override;
};

class UI_Clicker2Step : public UI_Step {
public:
    void UpdateTapCount(int count);

    Handle<Label> Message;
    int MaxTap = 0;

    void OnAwake() override;
};

class UI_TreeLevelUpStep : public UI_Step {
public:
    void UpdateTreeLevel(int level);

    Handle<Label> Message;
    std::string MaxLevel;

    void OnAwake() override;
};

class UI_PlantProductionStep : public UI_Step {
public:
    void UpdateMessage(std::string_view msg);

    Handle<Label> Message;

    void OnAwake() override;
};

class UI_FriendProductionStep : public UI_Step {
public:
    void UpdateDescription(std::string_view msg);

    Handle<Label> Description;

    void OnAwake() override;
};
