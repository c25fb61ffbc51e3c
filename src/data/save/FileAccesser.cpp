/*
 * Stores records through SaveFormat and turns what it or the file system throws into a false or
 * empty result. The work of each operation runs inside Attempt, which logs the exception. The
 * templates are defined here, so the record types they serve are instantiated at the end.
 */
#include "data/save/FileAccesser.h"

#include "data/save/SaveFormat.h"
#include "engine/core/Log.h"

namespace {

bool Attempt(const auto& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

} // namespace

template <class Record>
bool FileAccesser::SaveToFile(const std::filesystem::path& path, const Record& record,
                              const std::filesystem::path& temporary) {
    return Attempt([&] {
        // Serialized first, so a record that cannot be written leaves the folders and the old file
        // untouched.
        const Bytes bytes = SaveFormat::Write(record);
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        temporary.empty() ? ReplaceBytes(path, bytes) : ReplaceBytes(path, bytes, temporary);
    });
}

template <class Record>
bool FileAccesser::LoadToMemory(const std::filesystem::path& path, Record& record) {
    std::error_code error;
    // If the lookup itself fails, the read is still tried, so that a failure there is logged.
    if (!std::filesystem::exists(path, error) && !error) return false;
    return Attempt([&] { SaveFormat::Read(ReadBytes(path), record); });
}

template <class Record>
std::optional<Bytes> FileAccesser::GetSerializeData(const Record& record) {
    std::optional<Bytes> bytes;
    Attempt([&] { bytes = SaveFormat::Write(record); });
    return bytes;
}

template <class Record>
bool FileAccesser::GetSerializeData(ByteSpan bytes, Record& record) {
    return !bytes.empty() && Attempt([&] { SaveFormat::Read(bytes, record); });
}

// A record type must be listed below to be usable from other source files.
#define ACCESSIBLE_RECORD(Record)                                                                                  \
    template bool FileAccesser::SaveToFile(const std::filesystem::path&, const Record&, const std::filesystem::path&); \
    template bool FileAccesser::LoadToMemory(const std::filesystem::path&, Record&);                               \
    template std::optional<Bytes> FileAccesser::GetSerializeData(const Record&);                                   \
    template bool FileAccesser::GetSerializeData(ByteSpan, Record&)

ACCESSIBLE_RECORD(QPSerializationData);
ACCESSIBLE_RECORD(TableFileInfo);
