#include <benchmark/benchmark.h>

#include <chrono>

#include "data/common/PathBinder.h"
#include "data/save/FileAccesser.h"
#include "data/save/UserSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Atlas.h"
#include "flow/game/ZQGameManager.h"
#include "speed/Gardens.h"
#include "speed/Heap.h"
#include "world/units/IGFriends.h"
#include "world/units/UnitCreator.h"

namespace {

using benchmark::State;

constexpr int FRAMES_PER_MINUTE = 3600;

double Milliseconds(const auto& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MeasureFrames(State& state, Visit& visit) {
    std::vector<double> times;
    times.reserve(state.max_iterations);
    for (auto _ : state) times.push_back(Milliseconds([&] { visit.TapFrame(); }));
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["friends"] = UnitCreator::UnitManager->GetFriendsCount();
}

void Frame(State& state, Garden garden) {
    Visit visit(garden);
    MeasureFrames(state, visit.Enter());
}

void FrameWithShopOpen(State& state) {
    Visit visit(Garden::Full);
    visit.Enter().Play("tap FriendsButton until mode == ShopFriend\nwait 1");
    MeasureFrames(state, visit);
}

/// With none, half or all of the full garden's friends, or with one or three more of each of them, who arrive where
/// their kind does and are given a minute to spread out.
void FrameByFriends(State& state) {
    Visit visit(Garden::Full);
    visit.Enter();
    UnitManager& units = *UnitCreator::UnitManager;
    const int64_t percent = state.range(0);
    int count = 0;
    for (int index : units.GetKeyList(eUnitType::Friends)) {
        if (count++ % 2 * 50 >= percent) {
            units.RemoveUnit(index);
            continue;
        }
        const int group = static_cast<IGFriends*>(units.GetUnit(index))->GetGroupIndex();
        const auto* row = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(group);
        for (int64_t more = 100; more < percent; more += 100) UnitCreator::Instance->CreateFriend(group, row);
    }
    if (percent > 100) {
        for (int i = 0; i < FRAMES_PER_MINUTE; ++i) visit.TapFrame();
    }
    MeasureFrames(state, visit);
}

/// A tick's frames are the one in which it pays and those up to the fixed step that shows it.
void QuietFrame(State& state) {
    constexpr int FRAMES_OF_A_TICK = 3;
    Visit visit(Garden::Full);
    visit.Play("include steps/return.play\nwait 60");
    const auto wallet = [] { return ZQGameManager::Instance->GetResourceNumber(Enum_ResourceType::Yellow); };
    int sinceTick = 0, quiet = 0, allocating = 0;
    for (auto _ : state) {
        ZQGameManager::Instance->DoSubtraction(Enum_ResourceType::Yellow, sinceTick == 0 ? wallet() : 0);
        const double before = wallet();
        const int64_t allocations = CountAllocations();
        visit.GetPhone().RunFrame();
        sinceTick = wallet() != before ? 0 : sinceTick + 1;
        if (sinceTick < FRAMES_OF_A_TICK) continue;
        ++quiet;
        allocating += CountAllocations() != allocations;
    }
    state.counters["quiet_frames"] = quiet;
    state.counters["allocating"] = allocating;
}

void DrawnFrame(State& state, Garden garden) {
    Visit visit(garden);
    visit.Enter();
    FrameStats most;
    for (int i = 0; i < 10; ++i) visit.TapFrame(true);
    for (auto _ : state) {
        visit.TapFrame(true);
        const FrameStats stats = visit.GetPhone().DrawStats();
        most = {std::max(most.DrawCalls, stats.DrawCalls), std::max(most.Triangles, stats.Triangles)};
    }
    state.counters["most_calls"] = most.DrawCalls;
    state.counters["most_triangles"] = most.Triangles;
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

/// From a save's splash screen to its first frame drawn: the window and GL opened, the shaders and the sprites ready.
/// Only a process's first drawn frame pays for all that, so this comes first and runs once.
void FirstFrame(State& state) {
    for (auto _ : state) {
        // As the game does, before its window opens.
        Atlas::StartReading();
        Visit visit(Garden::Early);
        state.counters["first_frame_ms"] = Milliseconds([&] { visit.GetPhone().RunFrame(true); });
    }
}

/// As in a real run, only the first of these has to read the models' files.
void LoadMainScene(State& state) {
    Visit visit(Garden::Full);
    visit.Play("until TouchToStart");
    visit.GetPhone().RunFrame(true);
    for (auto _ : state) {
        Scenes::Load("MainScene");
        visit.GetPhone().RunFrame(true);
    }
}

void SerialiseSave(State& state) {
    Visit visit(Garden::Full);
    visit.Enter();
    ZQGameManager::Instance->FileSave();
    const QPSerializationData& record = UserSerializationData::Instance->GetSerializationData();
    for (auto _ : state) benchmark::DoNotOptimize(FileAccesser::GetSerializeData(record));
}

void LoadTables(State& state) {
    Visit visit(Garden::Early);
    for (auto _ : state) {
        TableDataManager::Clear();
        if (!TableDataManager::Load(PathBinder::TableDataPath())) state.SkipWithError("the tables did not load");
    }
}

/// Takes minutes, and means something only in a process that has not drawn: run it by itself.
void MemoryOverSixHours(State& state) {
    Visit visit(Garden::Full);
    visit.Enter();
    int hour = 0;
    state.counters["MB_at_0h"] = ResidentMegabytes();
    for (auto _ : state) {
        for (int i = 0; i < 60 * FRAMES_PER_MINUTE; ++i) visit.TapFrame();
        state.counters[fmt::format("MB_at_{}h", ++hour)] = ResidentMegabytes();
    }
}

BENCHMARK(FirstFrame)->Iterations(1)->UseRealTime();
BENCHMARK(LoadMainScene)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(Frame, early, Garden::Early)->Iterations(2 * FRAMES_PER_MINUTE);
BENCHMARK_CAPTURE(Frame, full, Garden::Full)->Iterations(2 * FRAMES_PER_MINUTE);
BENCHMARK(FrameWithShopOpen)->Iterations(2 * FRAMES_PER_MINUTE);
BENCHMARK(FrameByFriends)
    ->ArgName("percent")
    ->DenseRange(0, 100, 50)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(2 * FRAMES_PER_MINUTE);
BENCHMARK(QuietFrame)->Iterations(20 * FRAMES_PER_MINUTE);
BENCHMARK(SerialiseSave)->Iterations(200);
BENCHMARK(LoadTables)->Iterations(20);
BENCHMARK_CAPTURE(DrawnFrame, early, Garden::Early)->Iterations(120)->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, full, Garden::Full)->Iterations(120)->UseRealTime();
BENCHMARK(MemoryOverSixHours)->Iterations(6);

} // namespace

int main(int argc, char** argv) {
    benchmark::SetBenchmarkFilter("-Memory");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    Log::SetPrintedLevel(Log::Level::Error);
    if (!GrowGardens()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
