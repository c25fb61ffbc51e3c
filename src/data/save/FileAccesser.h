#pragma once

#include <filesystem>
#include <optional>

#include "data/format/Bytes.h"

/// Writes a `QPSerializationData` or a `TableFileInfo` to a file or to bytes, and reads it back. Failures are logged
/// as errors and reported, never thrown, and a failed read leaves the caller's record as it was.
class FileAccesser {
public:
    /// Replaces the file in one step, by way of `temporary` or else of a file beside it.
    template <class Record>
    static bool SaveToFile(const std::filesystem::path& path, const Record& record,
                           const std::filesystem::path& temporary = {});
    /// A missing file gives false without a log line.
    template <class Record>
    static bool LoadToMemory(const std::filesystem::path& path, Record& record);

    template <class Record>
    static std::optional<Bytes> GetSerializeData(const Record& record);
    /// No bytes give false without a log line.
    template <class Record>
    static bool GetSerializeData(ByteSpan bytes, Record& record);
};
