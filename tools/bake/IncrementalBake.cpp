/*
 * Bakes only the jobs whose stamp has changed or whose outputs are gone, and deletes files that no
 * job claims. BakeChanged has each baker plan its jobs, makes a stamp for each job from its
 * sources and its baker's code, and looks it up among those read from the stamp file. Jobs without
 * a match are collected, run in parallel, and add their stamps to the file only if they succeed.
 */
#include "bake/IncrementalBake.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* STAMP_FILE = ".baked";

struct PendingJob {
    BakeJob Job;
    std::string Stamp;
    bool Succeeded = false;
};

// Chains the files through the seed, so their order, names and contents all count. Seeding a job
// with the fingerprint of its baker's code makes a change of code reach the job's stamp too.
size_t Fingerprint(const std::vector<fs::path>& files, size_t seed) {
    for (const fs::path& file : files) {
        seed = std::hash<std::string>()(fmt::format("{} {} {}", seed, file.filename().string(), ReadFile(file)));
    }
    return seed;
}

std::set<std::string> ReadStamps(const fs::path& file) {
    std::set<std::string> stamps;
    std::istringstream lines(fs::exists(file) ? ReadFile(file) : "");
    for (std::string line; std::getline(lines, line);) stamps.insert(line);
    return stamps;
}

void WriteStamps(const fs::path& file, const std::set<std::string>& stamps) {
    WriteFile(file, fmt::format("{}\n", fmt::join(stamps, "\n")));
}

// Paths are compared as written, not resolved, so a job must spell its outputs as FindFiles does
// or they are deleted here.
size_t RemoveUnclaimed(const fs::path& folder, const std::vector<BakeJob>& jobs) {
    std::set<fs::path> claimed;
    for (const BakeJob& job : jobs) claimed.insert(job.Outputs.begin(), job.Outputs.end());
    size_t removed = 0;
    for (const fs::path& file : FindFiles(folder, "")) {
        if (!claimed.contains(file)) removed += fs::remove(file);
    }
    return removed;
}

} // namespace

BakeReport BakeChanged(const std::vector<const Baker*>& bakers, const BakePaths& paths, const fs::path& codeFolder) {
    fs::create_directories(paths.Out);
    const fs::path stampFile = paths.Out / STAMP_FILE;
    const std::set<std::string> oldStamps = ReadStamps(stampFile);
    std::set<std::string> stamps = oldStamps;
    std::vector<PendingJob> pending;
    BakeReport report;

    for (const Baker* baker : bakers) {
        // The space keeps one kind from matching another that begins with the same letters. Stamps
        // of kinds not in `bakers` stay, so baking one kind does not make the others stale.
        std::erase_if(stamps, [&](const std::string& stamp) { return stamp.starts_with(baker->Kind() + ' '); });
        const size_t code = Fingerprint(FindFiles(codeFolder / baker->Kind(), ""), 0);
        std::vector<BakeJob> jobs = baker->Plan(paths);
        report.Removed += RemoveUnclaimed(paths.Out / baker->Kind(), jobs);
        for (BakeJob& job : jobs) {
            std::string stamp = fmt::format("{} {:016x} {}", baker->Kind(), Fingerprint(job.Sources, code),
                                            job.Outputs.at(0).lexically_relative(paths.Out).string());
            const auto exists = [](const fs::path& file) { return fs::exists(file); };
            if (oldStamps.contains(stamp) && std::ranges::all_of(job.Outputs, exists)) {
                stamps.insert(std::move(stamp));
                ++report.UpToDate;
                continue;
            }
            for (const fs::path& output : job.Outputs) fs::create_directories(output.parent_path());
            pending.push_back({std::move(job), std::move(stamp)});
        }
    }

    // Written before the work too, so that an interrupted bake never vouches for a half-written file.
    WriteStamps(stampFile, stamps);
    report.Errors = RunInParallel(pending.size(), [&](size_t i) {
        // Each call touches only its own element, and the list no longer grows. A Run that throws
        // leaves Succeeded false.
        pending[i].Job.Run();
        pending[i].Succeeded = true;
    });
    for (const PendingJob& done : pending) {
        if (!done.Succeeded) continue;
        stamps.insert(done.Stamp);
        ++report.Baked;
    }
    WriteStamps(stampFile, stamps);
    return report;
}
