#include "services/time/NTPThread.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/UdpSocket.h"
#include "flow/game/ZQGameManager.h"
#include "services/ServiceSettings.h"
#include "services/time/NtpPacket.h"

namespace {

constexpr std::chrono::milliseconds RECEIVE_TIMEOUT{3000};

bool IsGardenRunning() {
    return ZQGameManager::Instance && !ZQGameManager::Instance->AppPause;
}

} // namespace

struct NTPThread::Worker {
    void MainAction(std::stop_token stop) {
        while (SleepUntilWoken(stop)) {
            try {
                Exchange(stop);
            } catch (const std::exception& failure) {
                const std::scoped_lock guard(Lock);
                ThreadLogQueue.push_back(
                    fmt::format("NTPThread.MainActoin() Exception:{}, StackTrace:{}", failure.what(), "Exchange"));
            }
            SetBusy(false);
        }
    }

    bool SleepUntilWoken(std::stop_token stop) {
        std::unique_lock guard(Lock);
        Changed.wait(guard, stop, [this] { return Busy.load(); });
        return !stop.stop_requested();
    }

    void Exchange(std::stop_token stop) {
        if (!TakeNextHost()) return;
        const std::string& host = Hosts[NTPSeqNum];
        NtpPacket::Datagram datagram = NtpPacket::REQUEST;
        UdpSocket socket;
        if (!socket.Connect(host, Port) || !socket.Send(datagram)) return;
        const size_t size = socket.Receive(datagram, RECEIVE_TIMEOUT, stop).value_or(0);
        const std::span<const uint8_t> answer(datagram.data(), size);
        if (NtpPacket::IsKissOfDeath(answer)) QuietUntil[host] = LastUpdatedRealTime + QuietSeconds;
        const std::optional<DateTime> time = NtpPacket::ReadAnswer(answer, Time::UtcNow());
        if (!time) return;

        const std::scoped_lock guard(Lock);
        RecvServerTime = *time;
        RecvRealTime = LastUpdatedRealTime;
    }

    /// Moves on to the next host in turn that has not asked for quiet; false when every one has.
    bool TakeNextHost() {
        for (size_t tries = 0; tries < Hosts.size(); ++tries) {
            NTPSeqNum = (NTPSeqNum + 1) % Hosts.size();
            const auto quiet = QuietUntil.find(Hosts[NTPSeqNum]);
            if (quiet == QuietUntil.end() || quiet->second <= LastUpdatedRealTime) return true;
        }
        return false;
    }

    void SetBusy(bool busy) {
        const std::scoped_lock guard(Lock);
        Busy = busy;
        Changed.notify_all();
    }

    // The worker's own, once it runs.
    std::array<std::string, 5> Hosts;
    int Port = 0;
    size_t NTPSeqNum = 0;
    /// A host that refused with a kiss of death is left alone for as long as one that answered would be. The hosts
    /// are named, rather than numbered, as one server may stand in more than one place of the list.
    float QuietSeconds = 0;
    std::map<std::string, float> QuietUntil;

    std::atomic<float> LastUpdatedRealTime = 0;
    std::atomic<bool> Alive = false;
    std::atomic<bool> Busy = false;

    // Never held across an exchange or a sleep. Guards what follows.
    std::mutex Lock;
    std::condition_variable_any Changed;
    DateTime RecvServerTime;
    float RecvRealTime = 0;
    std::vector<std::string> ThreadLogQueue;
};

NTPThread::NTPThread()
    : NTPDomains(ServiceSettings::Current.NtpHosts),
      Port(ServiceSettings::Current.NtpPort),
      worker(std::make_shared<Worker>()) {}

NTPThread::~NTPThread() {
    StopThread();
}

DateTime NTPThread::GetServerTime() const {
    if (calcRealTime == 0) return {};
    return calcServerTime.AddSeconds(static_cast<float>(Time::Real()) - calcRealTime);
}

void NTPThread::Settle() {
    if (!exchangeUnderWay) return;
    std::unique_lock guard(worker->Lock);
    worker->Changed.wait(guard, [this] { return !worker->Busy; });
}

void NTPThread::OnStart() {
    worker->Hosts = NTPDomains;
    worker->Port = Port;
    worker->QuietSeconds = static_cast<float>(FromFirstUpdateSleepMS) / 1000;
    StartThread();
}

void NTPThread::OnFixedStep() {
    if (!worker->Alive) StartThread();
    const double now = Time::Real();
    worker->LastUpdatedRealTime = static_cast<float>(now);

    if (exchangeUnderWay && !worker->Busy) CollectExchange();
    if (!exchangeUnderWay && now >= wakeAt && IsGardenRunning()) {
        exchangeUnderWay = true;
        worker->SetBusy(true);
    }
}

void NTPThread::OnDestroy() {
    StopThread();
}

void NTPThread::StartThread() {
    worker->Alive = true;
    runThread = std::jthread([worker = worker](std::stop_token stop) {
        try {
            worker->MainAction(stop);
        } catch (...) {
            // It dies quietly, and the next fixed step replaces it.
        }
        worker->SetBusy(false);
        worker->Alive = false;
    });
}

void NTPThread::StopThread() {
    if (!runThread.joinable()) return;
    runThread.request_stop();
    // Nothing interrupts a name lookup, and quitting must not wait for one.
    runThread.detach();
}

void NTPThread::CollectExchange() {
    std::unique_lock guard(worker->Lock);
    const bool isNews = worker->RecvServerTime != calcServerTime;
    calcServerTime = worker->RecvServerTime;
    calcRealTime = worker->RecvRealTime;
    const std::vector<std::string> failures = std::exchange(worker->ThreadLogQueue, {});
    guard.unlock();

    // Field by field, as a whole text of the time would be a string on the heap.
    const DateTime& time = calcServerTime;
    if (isNews) {
        Log::Info("Update NTP Time {:04}-{:02}-{:02} {:02}:{:02}:{:02} : {}", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second(), calcRealTime);
    }
    for (const std::string& failure : failures) Log::Error("{}", failure);
    exchangeUnderWay = false;
    wakeAt = Time::Real() + (calcRealTime != 0 ? FromFirstUpdateSleepMS : UntilFirstUpdateSleepMS) / 1000.0;
}
