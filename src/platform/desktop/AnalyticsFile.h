/*
 * Holds the state that LogEvent stamps on each event. The setters only change memory, and they
 * work even while collection is off, so values set early appear in later events.
 */
#pragma once

#include <filesystem>
#include <map>

#include "platform/Analytics.h"

/// Analytics that never leave the machine: one line of JSON for each event.
class AnalyticsFile final : public Analytics {
public:
    explicit AnalyticsFile(std::filesystem::path file) : file(std::move(file)) {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void SetUserId(const std::string& id) override { userID = id; }
    void LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) override;

private:
    const std::filesystem::path file;
    // Nothing is written until SetCollectionEnabled(true) is called.
    bool collecting = false;
    std::string userID;
    std::map<std::string, std::string> properties;
};
