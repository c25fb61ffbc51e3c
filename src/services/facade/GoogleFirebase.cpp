/*
 * Forwards user IDs and events to the platform's analytics service, fetched anew for each call.
 */
#include "services/facade/GoogleFirebase.h"

#include "engine/core/Log.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace {

Analytics& Service() {
    return Platform::Current().GetAnalytics();
}

} // namespace

void GoogleFirebase::CheckServiceGroup(ServiceGroupString group) {
    // Any group but `Release` switches collection off, yet the group's name is still set as a user
    // property.
    Service().SetCollectionEnabled(group == ServiceGroupString::Release);
    Service().SetUserProperty("ServiceGroup", std::string(EnumName(group)));
    Log::Info("GoogleFirebase.CheckServiceGroup.({})", group);
}

void GoogleFirebase::SetUserId(const std::string& userID) {
    Service().SetUserId(userID);
}

void GoogleFirebase::LogEvent(std::string_view name) {
    // `std::nullopt` marks an event without a parameter; the other overload sends exactly one.
    Service().LogEvent(std::string(name), std::nullopt);
}

void GoogleFirebase::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Service().LogEvent(std::string(name), AnalyticsParameter{std::string(parameter), std::string(value)});
}
