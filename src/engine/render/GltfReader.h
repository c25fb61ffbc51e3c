#pragma once

#include <filesystem>
#include <memory>

class Model;

/// Reads binary glTF into game space. A material's name is its key; a node's extras may say `hidden`, `shadow: false`,
/// `collision` and `coarse` (a mesh index), and a clip's `loop` and `events`.
class GltfReader {
public:
    /// The model is named after the file. A damaged file logs one line and gives null.
    static std::shared_ptr<const Model> Read(const std::filesystem::path& file);
};
