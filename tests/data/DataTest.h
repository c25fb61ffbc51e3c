/*
 * Sets up the ground for tests that work with real files. The constructor makes a unique temporary
 * folder, points the global data folder at it and routes log lines into a vector; the destructor
 * shuts the engine down and deletes the folder.
 */
#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/format/Bytes.h"
#include "data/tables/TableDataManager.h"
#include "engine/Engine.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"

/// Gives a test an empty data folder of its own, and collects the log.
class DataTest : public testing::Test {
protected:
    DataTest() {
        std::string pattern = std::filesystem::temp_directory_path() / "skyvine-data-XXXXXX";
        Folders::Data = folder = mkdtemp(pattern.data());
        Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    ~DataTest() override {
        // The engine stops while the folder and the listener still exist. The listener captures
        // this object, so it must go before the log does.
        Engine::Shutdown();
        Log::SetListener({});
        TableDataManager::Clear();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::filesystem::path& name, std::string_view text) const {
        std::filesystem::create_directories((folder / name).parent_path());
        WriteBytes(folder / name, AsBytes(text));
    }
    std::string Read(const std::filesystem::path& name) const { return std::string(AsText(ReadBytes(folder / name))); }
    // Names at the top level, folders included, in no fixed order.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path folder;
    std::vector<std::string> log;
};
