/*
 * Reads the command line, then either bakes the chosen kinds or draws one contact sheet of them.
 * main creates all the bakers, filters them by kind into plain pointers, and hands those to Bake
 * or DrawSheet. A standard exception from either ends as one line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <memory>

#include "bake/ContactSheet.h"
#include "bake/IncrementalBake.h"
#include "bake/models/ModelBaker.h"
#include "bake/sounds/SoundBaker.h"
#include "bake/sprites/SpriteBaker.h"

namespace {

std::vector<std::unique_ptr<Baker>> MakeBakers() {
    std::vector<std::unique_ptr<Baker>> bakers;
    bakers.push_back(std::make_unique<ModelBaker>());
    bakers.push_back(std::make_unique<SpriteBaker>());
    bakers.push_back(std::make_unique<SoundBaker>());
    return bakers;
}

// A run that changes nothing prints no summary: 0 baked, 12 up to date and 0 removed stays silent.
// Errors are printed in any case, and one is enough for exit code 1.
int Bake(const std::vector<const Baker*>& bakers, const BakePaths& paths) {
    const BakeReport report = BakeChanged(bakers, paths, SKYVINE_BAKE_CODE_FOLDER);
    for (const std::string& error : report.Errors) fmt::print(stderr, "error: {}\n", error);
    if (report.Baked + report.Removed > 0) {
        fmt::print("{} baked, {} up to date, {} removed\n", report.Baked, report.UpToDate, report.Removed);
    }
    return report.Errors.empty() ? 0 : 1;
}

void DrawSheet(const std::vector<const Baker*>& bakers, const BakePaths& paths, const SheetRequest& request,
               const std::filesystem::path& file) {
    std::vector<SheetCell> cells;
    // Cells keep the order of the bakers, so MakeBakers also decides which kind comes first on the
    // sheet.
    for (const Baker* baker : bakers) std::ranges::move(baker->Sheet(paths, request), std::back_inserter(cells));
    DrawContactSheet(cells).SavePng(file);
}

} // namespace

int main(int argc, char** argv) {
    BakePaths paths{"assets", "build/assets"};
    SheetRequest request;
    std::filesystem::path sheetFile;
    std::string kind;

    CLI::App app("Bakes Skyvine's text sources into the files that the game loads.");
    app.add_option("--source", paths.Source, "Folder of the sources")->capture_default_str();
    app.add_option("--out", paths.Out, "Folder of the baked files")->capture_default_str();
    app.add_option("--kind", kind, "Only this kind: models, sprites or sounds");
    // The options below need this one, so giving --size without --sheet is a parse error instead
    // of being ignored.
    auto* sheet = app.add_option("--sheet", sheetFile, "Draw a contact sheet (PNG) instead of baking");
    app.add_option("--only", request.Names, "Names to show, with * for any text")->delimiter(',')->needs(sheet);
    app.add_option("--size", request.CellSize, "Pixels of a cell")->check(CLI::Range(16, 2048))->needs(sheet);
    app.add_flag("--views", request.Views, "Show each model from several sides")->needs(sheet);
    app.add_flag("--coarse", request.Coarse, "Show the coarse meshes")->needs(sheet);
    app.add_option("--clip", request.Clip, "Show moments of this clip")->needs(sheet);
    app.add_option("--camera", request.Cameras, "Look from a marker, or from x,y,z,yaw,pitch,distance")->needs(sheet);
    // Returns from main itself on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!std::filesystem::is_directory(paths.Source)) {
            throw std::runtime_error(paths.Source.string() + ": no such folder");
        }
        // Owns the bakers, so it must outlive the plain pointers in `bakers`.
        const auto all = MakeBakers();
        std::vector<const Baker*> bakers;
        for (const auto& baker : all) {
            if (kind.empty() || baker->Kind() == kind) bakers.push_back(baker.get());
        }
        // Only a given kind can be unknown; an empty one has selected every baker above.
        if (!kind.empty() && bakers.empty()) throw std::runtime_error("unknown kind: " + kind);
        if (sheetFile.empty()) return Bake(bakers, paths);
        DrawSheet(bakers, paths, request, sheetFile);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
