#pragma once

#include <optional>
#include <string>

/// Small values that outlive the process and stay on this device, outside the save.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    /// Writes the values to storage.
    virtual void Flush() = 0;
};
