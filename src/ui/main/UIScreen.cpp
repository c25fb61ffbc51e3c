/*
 * Keeps the screen size in statics shared by all instances and derives the interface scale from
 * it, at awake and after each change of resolution.
 */
#include "ui/main/UIScreen.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

void UIScreen::OnAwake() {
    Inst = this;
    // A later instance finds the size already recorded and keeps it, so OriginalWidth stays that
    // of the first.
    if (NowWidth == 0) {
        Log::Info("No screen size is recorded yet");
        OriginalWidth = NowWidth = Screen::Width();
        OriginalHeight = NowHeight = Screen::Height();
    }
    // Must follow the recording above, since the rate divides by NowHeight.
    RefreshRate();
}

void UIScreen::SetResolution(int w, int h, bool full) {
    Log::Info("Changing the resolution to {} x {}{}, from {} x {}", w, h, full ? ", full screen" : "", Screen::Width(),
              Screen::Height());
    Screen::SetResolution(w, h);
    Log::Info("Asked for {} x {}, the screen is now {} x {}", w, h, Screen::Width(), Screen::Height());
    NowWidth = w;
    NowHeight = h;
    if (Inst) Inst->RefreshRate();
}

void UIScreen::SetLowResolution(bool isLowRes) {
    const bool isLarge = OriginalWidth >= 1920;
    const int height = isLowRes ? (isLarge ? 720 : 540) : (isLarge ? 1080 : 720);
    // Multiplying first keeps the integer division exact: 720 gives 1280 and 540 gives 960,
    // whereas 16 / 9 alone would be 1.
    SetResolution(height * 16 / 9, height, true);
}

void UIScreen::RefreshRate() const {
    // With a ManualHeight of 1080, a height of 720 gives 1.5.
    RateScaleHeightReverse = static_cast<float>(ManualHeight) / static_cast<float>(NowHeight);
    Log::Info("RateScaleHeightReverse : {}\nManualHeight : {} / RealHeight : {}", RateScaleHeightReverse, ManualHeight,
              NowHeight);
}
