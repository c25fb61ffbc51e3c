/*
 * Declares what the game can report to an analytics service: user details that are set separately,
 * and named events that carry one parameter or none.
 */
#pragma once

#include <optional>
#include <string>

struct AnalyticsParameter {
    std::string Name;
    std::string Value;
};

/// The analytics service's client. Nothing is reported back.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) = 0;
};
