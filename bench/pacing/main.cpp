/*
 * Measures the game's pace by letting the simulated player play a first hour and then, in a new
 * garden, a series of days with four visits each. Every second runs in the same order: the player
 * acts, the world moves on, and the diary looks at the result. The figures become rows of one
 * report, whose verdict decides the exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <set>

#include "data/save/QPSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "economy/production/CoefficientManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/game/ZQGameManager.h"
#include "pacing/BareGarden.h"
#include "pacing/Diary.h"
#include "pacing/Gardener.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
/// Hours after each day's first visit.
constexpr std::array VISITS{0, 5, 10, 14};
constexpr int VISIT_SECONDS = 15 * MINUTE;
/// Seconds into a visit at which the player goes round the treasures.
constexpr int TREASURE_WALK = 10 * MINUTE;
// One day beyond the longest aim of 90, so a garden that is never completed ends at 91 and misses
// it.
constexpr int LAST_DAY = 91;
constexpr int FAR_LEVEL = 6000;

/// The table of aims, printed at the end.
struct Report {
    void Add(std::string_view what, std::string_view aim, std::string_view measured, bool isMet) {
        Text += fmt::format("{:<56}{:<16}{:<18}{}\n", what, aim, measured, isMet ? "ok" : "MISSED");
        // A single missed aim keeps this false for the rest of the run.
        IsAllMet &= isMet;
    }
    void AddRange(std::string_view what, double measured, double least, double most) {
        // Both bounds are inclusive, and a lower bound of 0 is left out of the text.
        Add(what, least > 0 ? fmt::format("{} to {}", least, most) : fmt::format("at most {}", most),
            fmt::format("{:.3g}", measured), measured >= least && measured <= most);
    }

    std::string Text;
    bool IsAllMet = true;
};

double SecondsUntil(const Diary& diary, Diary::Kind type, int id) {
    const std::optional<TimeSpan> age = diary.When(type, id);
    // Something that never appeared counts as infinitely late, so it misses every upper bound.
    return age ? age->TotalSeconds() : INFINITY;
}

double LongestWaitForNews(const Diary& diary, double end) {
    double longest = 0, last = 0;
    for (const Diary::Entry& entry : diary.Entries()) {
        // Grades are not news here; only plants, friends and skills end a wait.
        if (entry.Type == Diary::Kind::Grade) continue;
        const double now = entry.Age.TotalSeconds();
        // The exchange returns the previous time while storing the new one. News at 60, 300 and
        // 1200 seconds gives waits of 60, 240 and 900.
        longest = std::max(longest, now - std::exchange(last, now));
    }
    // The stretch after the last news counts as well: with an end at 3600, the example above gives
    // 2400.
    return std::max(longest, end - last);
}

void MeasureFirstHour(Report& report, bool printsDiary) {
    BareGarden garden;
    Gardener gardener;
    Diary diary;
    garden.Open();
    gardener.Arrive();

    int tooPoor = 0, longestTooPoor = 0, saving = 0, longestSaving = 0;
    for (int second = 0; second < HOUR; ++second) {
        // Taken before the player acts, to tell below whether this second brought a purchase.
        const int purchases = gardener.Purchases;
        if (second == TREASURE_WALK) gardener.TakeTreasures();
        gardener.PlaySecond();
        garden.RunSecond();
        diary.Look(garden.Age());
        // Both counters hold the length of the current streak in seconds and fall back to 0 when
        // it breaks. A second can break the first and not the second, when something is affordable
        // but the player saves for a better offer.
        tooPoor = gardener.CouldAfford ? 0 : tooPoor + 1;
        saving = gardener.Purchases > purchases ? 0 : saving + 1;
        longestTooPoor = std::max(longestTooPoor, tooPoor);
        longestSaving = std::max(longestSaving, saving);
    }
    if (printsDiary) diary.Print();

    // The first row of the friends' table marks the end of the tutorial's purchases.
    const int firstFriend = TableDataManager::Rows<TableHeader_FriendsInfo>().front().ID;
    report.AddRange("seconds of taps that pay for the tutorial", SecondsUntil(diary, Diary::Kind::Friend, firstFriend),
                    0, 60);
    report.AddRange("first hour: seconds with nothing affordable", longestTooPoor, 0, 60);
    report.AddRange("first hour: seconds between purchases", longestSaving, 0, 120);
    report.AddRange("first hour: minutes without a new plant/friend/skill", LongestWaitForNews(diary, HOUR) / MINUTE, 0,
                    8);
    report.AddRange("minutes to grade 2", SecondsUntil(diary, Diary::Kind::Grade, 2) / MINUTE, 20, 45);
}

void MeasureResources(Report& report, const Gardener& gardener) {
    using enum Enum_UserPropertyType;
    for (Enum_UserPropertyType property : {Red, Yellow, Green, Starlight, Gem}) {
        // The game's running totals and the gardener's `Spent` share the same index. With 2000
        // earned and 1500 spent, the share is 75 %.
        const double earned = ZQGameManager::Instance->platformData->UserInfo.PropertyCumulativeAmount[ToInt(property)];
        const double spent = gardener.Spent[ToInt(property)];
        report.Add(fmt::format("{} earned, and the share spent", property), "both above 0",
                   fmt::format("{:.2g}, {:.0f} %", earned, 100 * spent / earned), spent > 0);
    }
}

/// Raises the tree and every plant far beyond the end of the game, for nothing.
void MeasureFarAmounts(Report& report) {
    std::vector<int> indices = UnitCreator::UnitManager->GetKeyList(eUnitType::Flower);
    // The tree is not taken from the list of flowers, so it is added by its own index.
    indices.push_back(IGSkyvine::INDEX);
    double largest = 0;
    for (int index : indices) {
        auto& unit = static_cast<IGLevelUpObject&>(*UnitCreator::Instance->GetUnit(index));
        while (unit.GetLevel() < FAR_LEVEL) unit.OnLevelUp();
        largest = std::max(largest, unit.GetReqRes_Step());
    }
    largest = std::max({largest, CoefficientManager::RedTap(), CoefficientManager::StarlightTap(),
                        CoefficientManager::RedTick(), CoefficientManager::StarlightTick(),
                        CoefficientManager::YellowTick()});
    // Costs and yields are doubles, and growth beyond their range turns into infinity, which this
    // row catches.
    report.Add(fmt::format("largest cost or yield with all at level {}", FAR_LEVEL), "finite",
               fmt::format("{:.2g}", largest), std::isfinite(largest));
}

void MeasureDays(Report& report, bool printsDiary) {
    BareGarden garden;
    Gardener gardener;
    Diary diary;
    int day = 0;
    // `day` still goes up after the day that completes the garden, so it ends as the number of
    // days played.
    for (bool isComplete = false; !isComplete && day < LAST_DAY; ++day) {
        for (int hour : VISITS) {
            // There is no game to close before the very first visit. Otherwise the visit at hour 5
            // of the second day reopens at 86400 + 18000 = 104400 seconds.
            if (ZQGameManager::Instance) garden.CloseUntil(TimeSpan::FromSeconds(day * DAY + hour * HOUR));
            garden.Open();
            gardener.Arrive();
            for (int second = 0; second < VISIT_SECONDS; ++second) {
                if (second == TREASURE_WALK) gardener.TakeTreasures();
                gardener.PlaySecond();
                garden.RunSecond();
                diary.Look(garden.Age());
            }
        }
        // Checked only after the day's last visit, so completion is measured in whole days.
        isComplete = Diary::IsGardenComplete();
    }
    if (printsDiary) diary.Print();

    std::set<int> daysWithNews;
    // A set of day numbers from 0, so several arrivals on one day count once. An age of 100000
    // seconds falls on day 1.
    for (const Diary::Entry& entry : diary.Entries()) daysWithNews.insert(Truncate(entry.Age.TotalSeconds() / DAY));
    report.AddRange("days to grade 5", SecondsUntil(diary, Diary::Kind::Grade, 5) / DAY, 0, 3);
    report.AddRange("days to grade 20", SecondsUntil(diary, Diary::Kind::Grade, 20) / DAY, 30, 90);
    report.AddRange("days to that, every plant and every animal", day, 30, 90);
    report.Add("days with a new plant, kind, skill or grade", "most", fmt::format("{} of {}", daysWithNews.size(), day),
               2 * std::ssize(daysWithNews) > day);
    MeasureResources(report, gardener);
    // Has to come last, because it raises levels for free and would spoil any other measurement of
    // this garden.
    MeasureFarAmounts(report);
}

} // namespace

int main(int argc, char** argv) try {
    bool printsDiary = false;
    bool isHourOnly = false;
    uint64_t seed = 1;
    CLI::App commandLine("Measures the pace of Skyvine with a simulated player. See docs/content.md.",
                         "skyvine-pacing");
    commandLine.add_flag("--diary", printsDiary, "List when each plant, friend, skill and grade arrived");
    commandLine.add_flag("--hour", isHourOnly, "Play only the first hour");
    commandLine.add_option("--seed", seed, "Seeds every random draw");
    // The macro returns from `main` by itself after a help request or a wrong argument.
    CLI11_PARSE(commandLine, argc, argv);
    Log::SetPrintedLevel(Log::Level::Warning);
    // Seeded before the first garden is made, so its draws follow from the seed.
    Random::Seed(seed);

    Report report;
    MeasureFirstHour(report, printsDiary);
    if (!isHourOnly) MeasureDays(report, printsDiary);
    fmt::print("{}", report.Text);
    // An error in the log fails the run even when every aim is met.
    return report.IsAllMet && Log::ErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
