/*
 * Holds the registered scenes and templates, and two trees of nodes: the current scene's and the
 * one that outlives loads. Load only notes the wanted name; FinishLoad later tears the old tree
 * down and builds the new one. Each root is made when first asked for, so a discarded one comes
 * back empty at the next call.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/StringMap.h"

namespace {

StringMap<Template> scenes;
StringMap<Template> templates;
std::string currentName;
std::string nextName;

// Owned here, and freed only by a load or by Clear: hooks must not run while the process exits.
Node* root = nullptr;
Node* lasting = nullptr;

} // namespace

void Scenes::Register(std::string name, Template build) {
    scenes[std::move(name)] = std::move(build);
}

void Scenes::Load(std::string_view name) {
    if (!scenes.contains(name)) return Log::Error("There is no scene named {}", name);
    nextName = name;
    loadPending = true;
}

const std::string& Scenes::CurrentName() {
    return currentName;
}

Node& Scenes::NewRoot(std::string name) {
    Node* node = new Node(std::move(name));
    node->RefreshActivity();
    return *node;
}

Node& Scenes::Root() {
    if (!root) root = &NewRoot("Scene");
    return *root;
}

Node& Scenes::Lasting() {
    if (!lasting) lasting = &NewRoot("Lasting");
    return *lasting;
}

Node* Scenes::Find(std::string_view name, Node::Search search) {
    Node* found = Root().Find(name, search);
    return found ? found : Lasting().Find(name, search);
}

void Scenes::Discard(Node*& top) {
    if (!top) return;
    top->Destroy();
    delete std::exchange(top, nullptr);
    Node::FreeDestroyed();
}

void Scenes::FinishLoad() {
    Discard(root);
    // Lowered only after the old tree is gone, so that IsLeaving still holds for its nodes during
    // Destroy, and before the build, so that a Load made while building stays pending.
    loadPending = false;
    currentName = nextName;
    Root().Build(scenes.at(currentName));
}

void Scenes::Clear() {
    // The scene goes first, so its nodes can still reach the lasting ones while they are torn
    // down.
    Discard(root);
    Discard(lasting);
    loadPending = false;
    currentName.clear();
}

void Templates::Register(std::string key, Template build) {
    templates[std::move(key)] = std::move(build);
}

bool Templates::Has(std::string_view key) {
    return templates.contains(key);
}

Node* Templates::Instantiate(std::string_view key, Node* parent) {
    const auto found = templates.find(key);
    if (found == templates.end()) {
        Assets::ReportMissing("template", key);
        return nullptr;
    }
    // "menu/Button" gives "Button". Without a slash, npos + 1 wraps to 0 and the whole key becomes
    // the name.
    std::string name(key.substr(key.rfind('/') + 1));
    return &(parent ? *parent : Scenes::Root()).AddChild(std::move(name), found->second);
}
