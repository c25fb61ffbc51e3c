#pragma once

#include <functional>
#include <queue>

#include "economy/buffs/Buff.h"
#include "engine/core/Time.h"

/// A buff whose skill brings a spell of weather: starts it in the next frame and stops it ten seconds later, or when
/// the buff ends.
class WeatherBuff : public Buff {
public:
    using Buff::Buff;
    void End() override;

protected:
    void QueueWeather(std::function<void()> start, std::function<void()> stop);
    void StepWeather();

private:
    void RunNextAction();

    std::queue<std::function<void()>> proceduralAction;
    DateTime nextCallTime = Time::UtcNow();
};

/// Multiplies red and starlight, taps and ticks, by `Value`. As a skill it brings rain.
class BoostLife final : public WeatherBuff {
public:
    using WeatherBuff::WeatherBuff;
    void Begin(bool isSkillCall) override;
    void End() override;
    void Update() override;
    void Upgrade(const TableHeader_SkillLevelData* levelData) override;
    void DropCoefficients() override;

private:
    void RegisterCoefficients();
};

/// Multiplies red taps by the `Value` it began with.
class BoostRed final : public Buff {
public:
    using Buff::Buff;
    void Begin(bool isSkillCall) override;
    void End() override { DropCoefficients(); }
    void DropCoefficients() override;
};

/// Taps the screen `Value` times for each second of world time.
class AutoTap final : public Buff {
public:
    using Buff::Buff;
    void Update() override;
    void Upgrade(const TableHeader_SkillLevelData* levelData) override;

    float TapInterval = static_cast<float>(1 / Value);
    /// Unused: taps are timed by `StackTime`.
    DateTime NextTap;
    /// Seconds collected towards the next tap.
    float StackTime = 0;
};

/// As a skill, runs the world and the production tick `Value` times as fast. Its own time is never scaled.
class TimeWarp final : public Buff {
public:
    using Buff::Buff;
    void Begin(bool isSkillCall) override;
    void End() override;
    void Update() override {}
};

/// At its end, hands out gift boxes worth `Value` red taps in all.
class RedBag final : public Buff {
public:
    using Buff::Buff;
    void Begin(bool) override {}
    void End() override;
    void Update() override {}
};

/// As a skill, turns day into night or night into day.
class ChangeDayNight final : public Buff {
public:
    using Buff::Buff;
    void Begin(bool isSkillCall) override;
    void Update() override {}
};

/// As a skill, levels every opened plant `Value` times, each level paid for as usual.
class ForcePlantUpdate final : public Buff {
public:
    using Buff::Buff;
    void Begin(bool isSkillCall) override;
    void Update() override {}
};

/// As a skill, brings snow; when it stops, the other skills are ready again.
class ResetSkillCooltime final : public WeatherBuff {
public:
    using WeatherBuff::WeatherBuff;
    void Begin(bool isSkillCall) override;
    void Update() override { StepWeather(); }
};

/// Lets a held finger tap. A player who has bought that for good keeps it.
class HoldTap final : public Buff {
public:
    using Buff::Buff;
    void Begin(bool isSkillCall) override;
    void End() override;
    void Reschedule(DateTime end) override;

private:
    double activeSecond = (EndDateTime - StartDateTime).TotalSeconds();
};
