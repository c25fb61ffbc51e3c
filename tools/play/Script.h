#pragma once

#include <filesystem>
#include <istream>
#include <span>
#include <string>
#include <vector>

class Phone;

/// One line of a play script.
struct Command {
    std::string Where; ///< File and line number.
    std::string Line;
    /// A text in double quotes is one word, and keeps its quotes.
    std::vector<std::string> Words;
};

/// Reads a script, putting included scripts and repeated blocks in place. Throws, naming the line, when it cannot.
std::vector<Command> ReadScript(std::istream& text, const std::filesystem::path& name);
std::vector<Command> ReadScript(const std::filesystem::path& file);

/// False after printing the failed line, the reason and what is visible.
bool RunCommands(Phone& phone, std::span<const Command> commands);
