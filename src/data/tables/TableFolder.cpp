/*
 * Copies shipped table files into a folder and moves aside those there that cannot be read.
 * Failures are logged and told by the return value.
 */
#include "data/tables/TableFolder.h"

#include <stdexcept>

#include "data/common/PathBinder.h"
#include "data/format/Bytes.h"
#include "data/tables/Packer.h"
#include "data/tables/TableDataManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

bool TableFolder::CopyShipped(std::string_view name, const fs::path& folder) {
    const fs::path source = PathBinder::StreamingAssetsPath() / name;
    try {
        const Bytes shipped = ReadBytes(source);
        const bool isPlainText = ToLower(name) == "languagepack.bytes";
        // The language pack is copied as it is. Any other table is unwrapped and wrapped anew
        // before the target is replaced, so a failure there leaves the old file alone.
        ReplaceBytes(folder / name, isPlainText ? shipped : Packer::WrapTable(Packer::UnwrapTable(shipped)));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Cannot copy {}: {}", source.string(), failure.what());
        return false;
    }
}

bool TableFolder::IsReadable(const fs::path& file) {
    try {
        // Cut to nothing. Only the texts, which are never empty, would compose from it.
        if (fs::file_size(file) == 0) throw std::runtime_error("the file is empty");
        // The trial fills a temporary TableData, so the loaded tables are not touched. A file that
        // is not named after a table is skipped by Initialize and counts as readable.
        TableData().Initialize(std::span(&file, 1), TableDataManager::PLAIN_NAMES);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("{} cannot be read: {}", file.string(), failure.what());
        return false;
    }
}

std::vector<std::string> TableFolder::SetUnreadableAside(const fs::path& folder) {
    std::vector<std::string> setAside;
    for (const std::string& name : TableDataManager::GetDataNames()) {
        const fs::path file = folder / name;
        std::error_code error;
        if (!fs::exists(file, error) || IsReadable(file)) continue;
        // Without a readable shipped file to replace it, the damaged one stays where it is.
        if (!IsReadable(PathBinder::StreamingAssetsPath() / name)) continue;
        try {
            // The leading colons are needed, as the bare name would find this method instead.
            const fs::path aside = ::SetUnreadableAside(file);
            Log::Warning("{} is kept as {}, and the shipped one takes its place", name, aside.filename().string());
            setAside.push_back(name);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
    }
    return setAside;
}
