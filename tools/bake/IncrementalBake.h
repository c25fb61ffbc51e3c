#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Baker.h"

struct BakeReport {
    size_t Baked = 0;
    size_t UpToDate = 0;
    size_t Removed = 0;
    std::vector<std::string> Errors;
};

/// Brings the output folder up to date. A fingerprint of each job's sources, and of its baker's folder below
/// `codeFolder`, is kept beside the outputs; a job that failed has none and so runs again.
BakeReport BakeChanged(const std::vector<const Baker*>& bakers, const BakePaths& paths,
                       const std::filesystem::path& codeFolder);
