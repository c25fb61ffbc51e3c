#pragma once

#include <array>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

/// Trusted time: the last answer of a public time server plus the real time since. A worker thread does the asking, and
/// only while the garden runs. It sleeps until a fixed step finds its pause over, so that the pauses follow the game's
/// clock, through a suspend and in a simulation alike.
class NTPThread : public Component {
public:
    NTPThread();
    NTPThread(const NTPThread&) = delete;
    ~NTPThread() override;

    /// UTC; "never" until the first answer has been handed over.
    DateTime GetServerTime() const;
    /// Blocks until the exchange under way has ended, so that a simulated clock cannot outrun it.
    void Settle();

    int UntilFirstUpdateSleepMS = 3000;
    int FromFirstUpdateSleepMS = 600'000;
    /// Asked in turn, beginning with the second; one that refuses with a kiss of death loses its turns for
    /// `FromFirstUpdateSleepMS`. Read at start.
    std::array<std::string, 5> NTPDomains;
    int Port;

    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

private:
    /// What the two threads share. It outlives the component when the worker does.
    struct Worker;

    void StartThread();
    void StopThread();
    void CollectExchange();

    std::shared_ptr<Worker> worker;
    std::jthread runThread;
    bool exchangeUnderWay = false;
    double wakeAt = 0;
    float calcRealTime = 0; ///< 0 until there is an answer.
    DateTime calcServerTime;
};
