#pragma once

#include "engine/render/ParticleSystem.h"

class Label;

// Fixtures for trying the engine out. They act wherever a scene places them, in any build; no scene of the game does.

/// Scales the particle system on its node, and that node's parent, by sliders.
class PSScaler : public Component {
public:
    ParticleSettings::Scaling scaleMode = ParticleSettings::Scaling::Hierarchy;
    float sliderValue = 1;
    float parentSliderValue = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<ParticleSystem> ps;
};

/// Makes a green particle system and emits red particles into it every second.
class EmitExamples : public Component {
public:
    void DoEmit();

    Handle<ParticleSystem> system_;

    void OnStart() override;

private:
    Routine EmitEverySecond();
};

/// A handler for a button.
class PrintDebug : public Component {
public:
    void Print();
};

/// Logs a coloured line when it starts.
class ZQFileDialog : public Component {
public:
    Handle<Label> m_Text;

    void OnAwake() override;
    void OnStart() override;
};
