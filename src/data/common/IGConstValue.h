#pragma once

/// The garden's fixed numbers.
struct IGConstValue {
    static constexpr int LevelUpCap = 25; ///< Levels per cap step.
    static constexpr double AcqResScale_OnLevelUpCap = 2.0;
    static constexpr double AcqResScale_OnLevelUpCap_Flower = 1.5;

    static constexpr int StartRes = 10; ///< The tree's yield at level 1.
    static constexpr double ReqResScale_OnLevelUp = 107.0;
    static constexpr int Skyvine_AcqRes = 1;        ///< The tree's yield step per level.
    static constexpr int Skyvine_ReqRes_Step = 100; ///< The tree's first cost.
    static constexpr int Skyvine_Beginner_Level = 25;

    static constexpr int MaxModelChangeLevelCap =
        39; ///< The last cap count at which the tree's scale follows its level.
    static constexpr int MaxModelGrade = 20;
    static constexpr int LevelInGrade = 150;
    static constexpr float GradeScaleMax = 0.2f; ///< Growth of the tree's scale over one grade.
    static constexpr float ResScaleBasic = 0.1f; ///< Base scale of the fruit drops.

    static constexpr int HeartRegenerateTimeSec = 15;
    static constexpr double SpeechBubbleRedResTapFactor = 10.0;
    static constexpr float SpeechBubbleGreenResMax = 10.0f;
    static constexpr double SpeechBubblYellowResTapFactor = 10.0;
    static constexpr double SpeechBubbleStarlightTapFactor = 10.0;

    static constexpr float ScaleInShopPortrait = 0.055f;

    static constexpr float HoldThreshouldTime = 0.5f;        ///< Seconds.
    static constexpr float HoldThreshouldLength = 5.0f;      ///< Pixels.
    static constexpr float DraggingTick = 0.5f;              ///< Seconds of a slow drag tick.
    static constexpr float DraggingDistThreshould = 100.0f;  ///< Pixels of a slow drag tick.
    static constexpr float DraggingDistThreshould2 = 200.0f; ///< Pixels of a drag tick at any speed.
};
