#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The login scene's panel on which a new player accepts the use of the advertising identifier. It only sets the flag
/// in the save, which the scene watches. It must begin inactive, so that it wakes after the texts are loaded.
class ConsentAdID : public Component {
public:
    static constexpr float DIMMED_ALPHA = 150 / 255.0f;

    void OnClickPrivacyPolicy();
    void OnClickAgreeButton();
    void OnClickAcceptButton();

    Handle<Label> Title;
    Handle<Label> Description;
    Handle<Label> PrivacyPolicy;
    Handle<Label> Agree;
    Handle<Label> Accept;
    Handle<Sprite> AgreeButtonBG;
    Handle<Sprite> AcceptButtonBG;
    /// Its being shown is the agreement.
    Handle<Node> AgreeCheck;

    void OnAwake() override;
};
