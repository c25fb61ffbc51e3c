#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Intro_Environment;
class Light;
class OrbitLight;

/// The sun's colour at one hour.
struct AmbientColorByTime {
    Color AmbientColor{1};
    int Time = 0;
};

/// The world clock, read from the sun's angle: 0 degrees is 6:00, and each degree four minutes. It switches the garden
/// between day and night, and holds the weather and the speed of time. Nothing of it is saved.
class EnvironmentManager : public Component {
public:
    enum class Season { Spring, Summer, Autumn, Winter, Max };

    /// Degrees a second.
    static constexpr float DEFAULTTIMESPEED = 0.01f;
    static constexpr int ANGLE_BY_MINUTE = 4;
    static constexpr int OFFSET_MINUTE = 360;
    static constexpr int MAX_DAY = 30;
    static inline Handle<EnvironmentManager> Instance;

    /// Called once the units exist.
    void Initialize();
    bool IsDayTime() const { return Hour >= 6 && Hour <= 18; }
    void CheckDayAndNight(bool isforce);
    /// Sets the clock from the sun's angle, -180 to 180.
    void GetTimeToAngle(float degree);
    void SetAmbientByTime(float nowHour);
    static Color GetAmbientColor(int time1, int time2, Color color1, Color color2, float nowTime);

    void SetTimeSpeed(float speed);
    /// Slows the sun only; `TimeSpeedFactor` stays.
    void ResetTimeSpeed();
    /// Hurries the sun on, ten minutes a frame.
    void AddTime(float minute);

    bool IsActiveRain() const { return effectRain && effectRain->IsActive(); }
    bool IsActiveSnow() const { return effectSnow && effectSnow->IsActive(); }
    void PlayRain(bool isPlay);
    void PlaySnow(bool isPlay);

    void ActiveIntroBaseGround(bool flag);
    /// Hides the intro's soil once the tree has outgrown it.
    void CheckBackround_BySVGrade(int SVGrade);

    /// Ascending by hour. An entry for hour 24 makes it cover the whole day.
    std::vector<AmbientColorByTime> TimeDateSet;
    Handle<Light> DirectionalLight;
    Handle<OrbitLight> SunLight;
    Handle<Node> effectRain;
    Handle<Node> effectSnow;
    Handle<Intro_Environment> IntroBaseGround;

    float TimeSpeedFactor = 1;
    int Hour = 12;
    int Minute = 0;
    int Day = 1;
    Season CurrentSeason = Season::Spring;
    /// The hour of the last change of sky.
    int PrevHour = 0;

protected:
    void OnAwake() override;
    void OnLateFrame() override { CheckDayAndNight(false); }

private:
    void AdvanceDay();
    Routine HurrySun(float minutes);

    bool Prev_IsDayTime = true;
    /// This night's new day has been counted.
    bool isCheckThirdQuadrant = false;
    float totalMinutes = 0;
};
