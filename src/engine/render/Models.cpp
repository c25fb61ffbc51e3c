/*
 * Loads models by name on first use and remembers the outcome, good or bad, for as long as the
 * program runs.
 */
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/GltfReader.h"
#include "engine/render/Model.h"

namespace {

/// Failures are kept too, as null, so that each is reported once.
StringMap<std::shared_ptr<const Model>>& Known() {
    static StringMap<std::shared_ptr<const Model>> known;
    return known;
}

std::shared_ptr<const Model> Load(std::string_view name) {
    const std::filesystem::path file = Assets::Path(fmt::format("models/{}.glb", name));
    // With an error code, exists does not throw; a path that cannot be examined counts as missing.
    std::error_code ignored;
    if (!Assets::IsPlainName(name) || !std::filesystem::exists(file, ignored)) {
        Assets::ReportMissing("model", name);
        return nullptr;
    }
    std::shared_ptr<const Model> model = GltfReader::Read(file);
    if (!model) Assets::ReportDamaged("model", name);
    return model;
}

} // namespace

std::shared_ptr<const Model> Models::Find(std::string_view name) {
    if (const auto found = Known().find(name); found != Known().end()) return found->second;
    // A null is stored like a model, so a failed file is not tried again.
    return Known().emplace(name, Load(name)).first->second;
}

MeshRenderer* Models::Attach(std::string_view name, Node& root) {
    const std::shared_ptr<const Model> model = Find(name);
    return model ? &model->AttachTo(root) : nullptr;
}

void Models::Register(std::shared_ptr<const Model> model) {
    // Also replaces a remembered failure. Instances made earlier keep their old model, which they
    // share in owning. The model must not be null, as its name is the key.
    Known()[model->Name()] = model;
}
