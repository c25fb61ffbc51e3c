/*
 * Keeps integer preferences in memory, with a JSON file behind them that is read at construction.
 */
#pragma once

#include <filesystem>
#include <map>

#include "platform/Preferences.h"

class Json;

/// Preferences in a JSON file.
class DesktopPreferences final : public Preferences {
public:
    explicit DesktopPreferences(std::filesystem::path file);

    std::optional<int> GetInt(const std::string& key) const override;
    // Changes memory only; without a later Flush the value is lost.
    void SetInt(const std::string& key, int value) override { stored.Integers[key] = value; }
    void Flush() override;

private:
    struct Stored {
        std::map<std::string, int> Integers;

        void Describe(Json& json);
    };

    const std::filesystem::path file;
    Stored stored;
};
