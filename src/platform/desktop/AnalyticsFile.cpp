/*
 * Appends each event to a file as a line of JSON, together with the user and properties set so
 * far. Events logged while collection is off are dropped, not kept for later.
 */
#include "platform/desktop/AnalyticsFile.h"

#include <fstream>

#include "engine/core/Time.h"
#include "engine/net/Json.h"

namespace {

struct Event {
    DateTime At;
    std::string Name;
    std::string User;
    std::map<std::string, std::string> Properties;
    std::map<std::string, std::string> Parameters;

    void Describe(Json& json) {
        json("time", At)("event", Name)("user", User)("properties", Properties)("parameters", Parameters);
    }
};

} // namespace

void AnalyticsFile::LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) {
    if (!collecting) return;
    Event event{Time::UtcNow(), name, userID, properties};
    if (parameter) event.Parameters[parameter->Name] = parameter->Value;
    // The temporary stream closes at the end of the statement, so each line is handed over before
    // the call returns.
    std::ofstream(file, std::ios::app) << Json::Write(event) << '\n';
}
