#pragma once

#include "engine/scene/Component.h"

class Label;

/// The frame-rate meter of development builds. It writes to the label on its own node.
class ZQFPSDebug : public Component {
public:
    /// Begins a fresh count.
    void StartProfiling();
    void StopProfiling() { IsCount = false; }

    float FPS = 0;
    /// The average and the lowest rate of a check period.
    float FPS1sav = 0;
    float FPSLow = 1000;
    float FPSTotal = 0;
    int FrameCount = 0;
    float FPSCheckPeriod = 0.5f;
    int CountTotalFrame = 0;
    // A slow frame counts in every band that it is below.
    int CountUnder60FPS = 0;
    int CountUnder50FPS = 0;
    int CountUnder40FPS = 0;
    int CountUnder30FPS = 0;
    int CountUnder20FPS = 0;
    int CountUnder10FPS = 0;
    bool IsCount = false;

    void OnAwake() override;
    void OnStart() override { StartProfiling(); }
    void OnFrame() override;

private:
    void CountFrame();

    double FPS1sCheckTime = 0;
    double TimeStart = 0;
    Handle<Label> FPSText;
};
