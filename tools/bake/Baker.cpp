/*
 * Gives the bakers their shared helpers: matching names, listing, reading and writing files, and
 * spreading work over threads. File errors are thrown with the path in front, and RunInParallel
 * gathers such texts instead of letting the first one stop the remaining work.
 */
#include "bake/Baker.h"

#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

// The pattern must match the whole name, and with no flags set `*` also crosses slashes. The copy
// supplies the terminating zero that fnmatch needs.
bool SheetRequest::Wants(std::string_view name) const {
    const std::string text(name);
    return Names.empty() || std::ranges::any_of(Names, [&](const std::string& pattern) {
               return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
           });
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting keeps results repeatable.
    std::ranges::sort(files);
    return files;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still shows in the check below.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::string> errors;
    std::mutex errorsMutex;
    std::atomic<size_t> next = 0;
    const auto takeWork = [&] {
        // The atomic counter hands each index to one thread.
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(errorsMutex);
                errors.emplace_back(error.what());
            }
        }
    };
    {
        // Leaving this block joins the helpers, so `errors` can then be read without the lock.
        std::vector<std::jthread> helpers;
        const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
        // Counting starts at 1 because the caller works too: 3 items on 8 cores start 2 helpers.
        // If the core count is reported as 0, the caller does everything.
        for (size_t i = 1; i < threads; ++i) helpers.emplace_back(takeWork);
        takeWork();
    }
    std::ranges::sort(errors);
    return errors;
}
