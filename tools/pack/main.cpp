/*
 * The command line of the packing tool: one subcommand checks and builds the table files, two
 * bundle built files into packs, and one unpacks. The options fill variables shared by all
 * subcommands, which works because exactly one runs. Its callback does the work during parsing,
 * after its options are read, and failures reach main as exceptions.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "pack/TableSources.h"

namespace fs = std::filesystem;

namespace {

void BuildTables(const fs::path& source, const fs::path& out) {
    const TableSources sources(source);
    for (const std::string& error : sources.Errors()) fmt::print(stderr, "{}\n", error);
    // All faults are printed before this throws, and it throws before the first write, so a faulty
    // source leaves the output folder untouched.
    if (!sources.Errors().empty()) throw std::runtime_error("the tables have faults; nothing was written");
    sources.WriteFiles(out);
}

void RequireFiles(bool hadFiles, const fs::path& source) {
    if (!hadFiles) throw std::runtime_error(source.string() + " holds nothing to pack");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Builds Skyvine's table files from their sources, and patches from table files.");
    app.require_subcommand(1);
    std::string source;
    std::string out;
    int number = 0;
    // Returns the subcommand so that each caller can chain its own callback and options. The
    // variables are captured by reference and get their values only in parse.
    const auto command = [&](const char* name, const char* purpose, const char* sourcePurpose) {
        CLI::App* made = app.add_subcommand(name, purpose);
        made->add_option("--source", source, sourcePurpose)->required()->check(CLI::ExistingDirectory);
        made->add_option("--out", out, "The folder to write to")->required();
        return made;
    };

    command("build", "Check the CSV sources and write the files that ship", "The folder with tables/ and texts/")
        ->callback([&] { BuildTables(source, out); });
    command("tables", "Make the table pack REVISION.pack", "A folder of built table files")
        ->callback([&] {
            RequireFiles(Packer::Pack(source, out, std::to_string(number), Packer::TABLE_PACK_EXTENSION), source);
        })
        ->add_option("--revision", number, "The table revision")
        ->required();
    command("texts", "Make the localisation pack VERSION.zpack", "A folder holding only the LanguagePack.bytes to send")
        ->callback([&] {
            // The number alone names the pack: version 12 gives "12" and the extension.
            const std::string name = std::to_string(number);
            RequireFiles(Packer::PackCompression(source, out, name, Packer::LOCALIZE_PACK_EXTENSION), source);
        })
        ->add_option("--version", number, "The localisation version")
        ->required();
    // Takes the pack as a plain argument and has no output folder, so it does not go through
    // `command`.
    app.add_subcommand("unpack", "Write the plain text of a table pack's tables beside it")
        ->callback([&] { Packer::UnpackToDirectory(source, Encryption::TablePassword()); })
        ->add_option("pack", source, "The table pack")
        ->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError; exit prints the text and gives the
        // matching exit code. This handler must stand first, as ParseError is itself a
        // std::exception.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "skyvine-pack: {}\n", error.what());
        return 1;
    }
}
