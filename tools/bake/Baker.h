#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Picture.h"

/// Where the text sources lie (assets/) and where the baked files go (build/assets/).
struct BakePaths {
    std::filesystem::path Source;
    std::filesystem::path Out;
};

/// One independent piece of work. It runs only when a source or its baker's code has changed or an output is missing,
/// on any thread and beside other jobs. The folders of its outputs exist by then. It fails by throwing an exception
/// whose text names the file and the place in it.
struct BakeJob {
    std::vector<std::filesystem::path> Sources;
    std::vector<std::filesystem::path> Outputs;
    std::function<void()> Run;
};

/// One captioned picture of a contact sheet, drawn on any thread.
struct SheetCell {
    std::string Caption;
    std::function<Picture()> Draw;
};

/// What a contact sheet should show.
struct SheetRequest {
    std::vector<std::string> Names; ///< Patterns with `*`; none means everything.
    int CellSize = 256;             ///< Pixels; a cell's picture should fit in a square of this size.
    bool Views = false;             ///< Show each model from several sides, or at several moments of `Clip`.
    bool Coarse = false;            ///< Show the coarse meshes.
    std::string Clip;
    std::vector<std::string> Cameras; ///< Marker names, or "x,y,z,yaw,pitch,distance" around a point.

    bool Wants(std::string_view name) const;
};

/// Turns one kind of source into standard files. The kind's name is its folder under assets/, under the output folder
/// and under tools/bake/. A file in its output folder that no job claims is removed.
class Baker {
public:
    virtual ~Baker() = default;

    virtual std::string Kind() const = 0;
    /// Lists every job, up to date or not, so it has to be quick.
    virtual std::vector<BakeJob> Plan(const BakePaths& paths) const = 0;
    virtual std::vector<SheetCell> Sheet(const BakePaths&, const SheetRequest&) const { return {}; }
};

/// Every file below a folder with the given extension (".json"; empty for all), sorted. A missing folder has none.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

/// Both throw when the file cannot be read or written.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Calls `work` with every index below `count`, on all cores, and returns the texts of the exceptions it threw.
std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& work);
