#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Finds shipped files, and remembers what was asked for in vain.
class Assets {
public:
    /// The path of a shipped file, such as "models/Hen.glb".
    static std::filesystem::path Path(std::string_view relative);
    /// Whether a key can name a file without leaving its folder.
    static bool IsPlainName(std::string_view key);

    /// Logs one line, the first time only. `kind` is a word such as "sprite".
    static void ReportMissing(std::string_view kind, std::string_view key);
    /// Records a file whose reader has already logged what is wrong with it, without a second line.
    static void ReportDamaged(std::string_view kind, std::string_view key);
    /// Everything reported so far, each as "kind key".
    static const std::vector<std::string>& Missing();
    /// Starts the record afresh, and the next report of a key logs its line again.
    static void ForgetMissing();
};
