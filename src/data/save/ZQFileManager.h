#pragma once

#include <filesystem>

#include "data/format/Nrbf.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// Writes and reads any value that has a stored form. Unlike `FileAccesser` it passes a failure on after logging it.
class ZQFileManager : public Component {
public:
    /// Shows nothing: paths are `PathBinder`'s business.
    void ShowCurrentPath() {}

    template <class T>
    void Serialize_SaveFile(const std::filesystem::path& path, const T& object) {
        LogFailure("serialize", [&] { WriteBytes(path, NrbfSerialize(object)); });
    }
    template <class T>
    void Deserialize_LoadFile(const std::filesystem::path& path, T& object) {
        LogFailure("deserialize", [&] { object = NrbfDeserialize<T>(ReadBytes(path)); });
    }
    template <class T>
    void Deserialize_FromWWW(ByteSpan bytes, T& object) {
        const double start = Clock::Current().SteadySeconds();
        LogFailure("deserialize", [&] { object = NrbfDeserialize<T>(bytes); });
        Log::Info("elapsed time : {}", Clock::Current().SteadySeconds() - start);
    }

private:
    static void LogFailure(std::string_view verb, const auto& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Info("Failed to {}. Reason: {}", verb, error.what());
            throw;
        }
    }
};
