#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/server/ServiceGroupString.h"

/// The facade's layer over the analytics service. Only the `Release` group collects.
class GoogleFirebase : public Component {
public:
    void CheckServiceGroup(ServiceGroupString group);
    void SetUserId(const std::string& userID);
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
};
