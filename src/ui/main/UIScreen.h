#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Records the screen's size at the start of the run, and switches between a low and a normal resolution.
class UIScreen : public Component {
public:
    static inline Handle<UIScreen> Inst;
    /// Interface units for each pixel.
    static inline float RateScaleHeightReverse = 0;
    static inline int OriginalWidth = 0;
    static inline int OriginalHeight = 0;
    /// 0 until the first of the run is created.
    static inline int NowWidth = 0;
    static inline int NowHeight = 0;

    /// The picture always fills the window, whatever `full` says.
    static void SetResolution(int w, int h, bool full);
    void SetLowResolution(bool isLowRes);

    Handle<Node> RootTrans;
    Handle<Camera> CameraUI;
    Handle<Node> CameraTrans;
    int ManualWidth = 1920;
    int ManualHeight = 1080;

    void OnAwake() override;

private:
    void RefreshRate() const;
};
