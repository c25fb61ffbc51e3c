/*
 * Counts frames while profiling runs and writes the rates to a label. Each counted frame updates
 * the totals and the slow-frame bands, and the average is renewed once a check period has passed.
 */
#include "devtools/ZQFPSDebug.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "flow/scenes/ZQProcess.h"

void ZQFPSDebug::OnAwake() {
    FPSText = Owner().Get<Label>();
    // Set before the development check, so the frame-rate target and the lack of vertical sync
    // hold in other builds too.
    Engine::TargetFrameRate = 60;
    Engine::VerticalSync = false;
    if (!ZQProcess::IsDevelopment()) Owner().SetActive(false);
}

void ZQFPSDebug::StartProfiling() {
    CountTotalFrame = 0;
    FPSTotal = 0;
    TimeStart = Time::Now();
    FPS1sCheckTime = TimeStart + FPSCheckPeriod;
    CountUnder60FPS = CountUnder50FPS = CountUnder40FPS = CountUnder30FPS = CountUnder20FPS = CountUnder10FPS = 0;
    IsCount = true;
}

void ZQFPSDebug::OnFrame() {
    // No rate can be told while game time stands.
    if (!IsCount || Time::Delta() <= 0 || Time::Now() <= TimeStart) return;
    CountFrame();
    FPSText->SetText(
        Format("FPS = {0:N3}\nAve = {1:N3}\nLow = {2:N3}\nTot = {3:N3}\nTotalFrame = {4}\nU60 = {5}\nU50 = {6}\n"
               "U40 = {7}\nU30 = {8}\nU20 = {9}\nU10 = {10}",
               FPS, FPS1sav, FPSLow, FPSTotal, CountTotalFrame, CountUnder60FPS, CountUnder50FPS, CountUnder40FPS,
               CountUnder30FPS, CountUnder20FPS, CountUnder10FPS));
}

void ZQFPSDebug::CountFrame() {
    FPS = 1 / Time::Delta();
    FPSLow = std::min(FPSLow, FPS);
    ++FrameCount;
    ++CountTotalFrame;
    FPSTotal = static_cast<float>(CountTotalFrame / (Time::Now() - TimeStart));
    // The first limit is 59, so 59.5 is not counted as slow; 45 counts here and in the next band.
    CountUnder60FPS += FPS < 59;
    CountUnder50FPS += FPS < 50;
    CountUnder40FPS += FPS < 40;
    CountUnder30FPS += FPS < 30;
    CountUnder20FPS += FPS < 20;
    CountUnder10FPS += FPS < 10;
    if (Time::Now() <= FPS1sCheckTime) return;
    // Takes the frames of the period and restarts the count: 31 frames in 0.5 seconds give 62.
    FPS1sav = static_cast<float>(std::exchange(FrameCount, 0)) / FPSCheckPeriod;
    FPS1sCheckTime = Time::Now() + FPSCheckPeriod;
    // The lowest rate starts over from this frame.
    FPSLow = FPS;
}
