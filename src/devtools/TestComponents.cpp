/*
 * Holds small components for trying out particles, a button handler and a coloured log line. The
 * particle scaler draws its controls every frame, while the emitter builds its own node and runs a
 * timed routine; the components share no state.
 */
#include "devtools/TestComponents.h"

#include "data/common/ZQDebug.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImmediateGui.h"
#include "engine/widgets/Label.h"

void PSScaler::OnStart() {
    ps = Owner().Get<ParticleSystem>();
}

void PSScaler::OnFrame() {
    // Applies the values first and draws the sliders after, so a change shows on the next frame.
    Owner().SetLocalScale(sliderValue);
    if (Node* parent = Owner().Parent()) parent->SetLocalScale(parentSliderValue);
    ps->Settings.ScalingMode = scaleMode;

    static const std::string MODES[] = {"Hierarchy", "Local", "Shape"};
    // The row gives back an index, so `MODES` must follow the order of the enum.
    scaleMode = ParticleSettings::Scaling{ImmediateGui::SelectionRow({25, 25, 300, 30}, ToInt(scaleMode), MODES)};
    ImmediateGui::Label({25, 80, 100, 30}, "Scale");
    sliderValue = ImmediateGui::Slider({125, 85, 100, 30}, sliderValue, 0, 5);
    ImmediateGui::Label({25, 120, 100, 30}, "Parent Scale");
    parentSliderValue = ImmediateGui::Slider({125, 125, 100, 30}, parentSliderValue, 0, 5);
}

void EmitExamples::OnStart() {
    Node& node = Node::Create("Particle System");
    node.SetLocalRotation(Euler(-90, 0, 0));
    system_ = node.Add<ParticleSystem>();
    system_->OwnMaterial();
    system_->Settings = {.Color = {0, 1, 0, 1}, .Loop = true, .Rate = 10, .Size = 0.5f};
    StartRoutine(EmitEverySecond());
}

Routine EmitExamples::EmitEverySecond() {
    while (true) {
        // Waits before emitting, so the first burst comes a second after the start.
        co_await Seconds(1);
        DoEmit();
    }
}

void EmitExamples::DoEmit() {
    // These values are for the burst alone; the steady emission keeps the green of `Settings`.
    system_->Emit(10, {.Color = Color(1, 0, 0, 1), .Size = 0.2f, .Position = Vec3(1)});
    system_->Play();
}

void PrintDebug::Print() {
    Log::Info("Button Cliccked");
}

void ZQFileDialog::OnAwake() {
    m_Text = Owner().Get<Label>();
}

void ZQFileDialog::OnStart() {
    ZQDebug::LogC("Test!", "yellow");
}
