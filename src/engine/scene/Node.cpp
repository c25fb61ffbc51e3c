/*
 * Builds, copies, moves and tears down the tree of nodes, and keeps the components' activity in
 * step with it. Attach, Release, Adopt and Detach change ownership and raise the tree version; the
 * public operations combine them and then call RefreshActivity, which finds the nodes whose state
 * changed and updates their components. Removed nodes and components go to a shared list that
 * keeps their memory until FreeDestroyed runs.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scenes.h"

namespace {

// What was destroyed in this frame. Like the scenes themselves it is left alone at exit.
auto& destroyed = *new std::vector<std::unique_ptr<Object>>;

// The components whose hooks are due after a change of activity. Hooks make further changes, so it is used as a stack.
std::vector<Handle<Component>> affected;

// The item must be in the list, since a failed search would dereference the end. The pointer is
// moved out first, so erasing its empty place destroys nothing.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto found = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*found);
    list.erase(found);
    return extracted;
}

} // namespace

// The copy starts without a parent and inactive in the tree, so the later RefreshActivity sees a
// change and wakes its components.
Node::Node(const Node& original)
    : Object(original),
      Name(original.Name),
      Tag(original.Tag),
      Layer(original.Layer),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale),
      active(original.active) {}

Node& Node::Create(std::string name, const Template& build) {
    return Scenes::Root().AddChild(std::move(name), build);
}

Node& Node::AddChild(std::string name, const Template& build) {
    Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    child.Layer = Layer;
    child.Build(build);
    return child;
}

// While `building` is set, SpreadActivity works out this node as inactive, and children added
// meanwhile inherit that. The final refresh then activates the finished subtree in one go.
void Node::Build(const Template& build) {
    building = true;
    activeInTree = false;
    if (build) build(*this);
    building = false;
    RefreshActivity();
}

Node& Node::Duplicate(Node* newParent) const {
    std::unique_ptr<Node> copy;
    {
        // Every identity is reserved before anything is copied, so a handle in the first child to
        // the second already finds its new target. The scope closes before the copy is activated,
        // so that handles copied by hooks are no longer remapped.
        Duplication duplication;
        const_cast<Node*>(this)->ForEachInSubtree([&](Node& node) {
            duplication.Reserve(node);
            for (const auto& component : node.components) duplication.Reserve(*component);
        });
        copy = CopySubtree();
    }
    Node& placed = (newParent ? *newParent : Scenes::Root()).Adopt(std::move(copy));
    placed.RefreshActivity();
    return placed;
}

std::unique_ptr<Node> Node::CopySubtree() const {
    std::unique_ptr<Node> copy(new Node(*this));
    for (const auto& component : components) {
        // A kind that returns null here is left out of the copy.
        if (auto twin = component->kind->Copy(*component)) copy->Attach(std::move(twin), *component->kind);
    }
    for (const auto& child : children) copy->Adopt(child->CopySubtree());
    return copy;
}

void Node::Destroy() {
    if (dying || IsDestroyed()) return;
    // Set before any hook runs: a nested Destroy on this node returns at once, and the refresh
    // switches the subtree off.
    dying = true;
    RefreshActivity();

    // All destroy hooks run before any handle goes null, so that they can still reach each other.
    for (Component* component : GetAllInChildren<Component>(Search::InactiveToo)) component->Finish();
    ForEachInSubtree([](Node& node) {
        for (const auto& component : node.components) {
            component->dying = true;
            component->Retire();
        }
        node.Retire();
    });
    // Only a node with a parent has an owner to be taken from.
    if (parent) destroyed.push_back(Detach());
}

void Node::FreeDestroyed() {
    // Each entry leaves the list before its destructor runs, so the list may grow meanwhile
    // without upsetting the loop.
    while (!destroyed.empty()) {
        const std::unique_ptr<Object> last = std::move(destroyed.back());
        destroyed.pop_back();
    }
}

void Node::KeepAcrossScenes() {
    SetParent(&Scenes::Lasting());
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value) {
        ++treeVersion;
        RefreshActivity();
    }
}

// Each call works on its own stretch of `affected`. If this one holds entries 0 to 3, a nested
// call from a hook starts at 4 and shrinks the list back to 4. Entries are reached by index
// because nested growth can move the storage, and are handles because a hook may destroy a
// component still to come. All are woken before the first has its liveness updated.
void Node::RefreshActivity() {
    const size_t first = affected.size();
    SpreadActivity();
    const size_t end = affected.size();
    for (size_t i = first; i < end; ++i) {
        if (Component* component = affected[i]) component->Wake();
    }
    for (size_t i = first; i < end; ++i) {
        Component* component = affected[i];
        if (!component) continue;
        if (!component->owner->activeInTree) component->StopAllRoutines();
        component->UpdateLiveness();
    }
    affected.resize(first);
}

void Node::SpreadActivity() {
    const bool now = active && !building && !dying && (!parent || parent->activeInTree);
    // Children depend on their ancestors only through this flag, so if it stays the same the whole
    // subtree can be skipped.
    if (std::exchange(activeInTree, now) == now) return;
    ++treeVersion;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity();
}

void Node::Attach(std::unique_ptr<Component> added, const Component::Kind& kind) {
    Component& component = *components.emplace_back(std::move(added));
    component.owner = this;
    component.kind = &kind;
    ++treeVersion;
    component.Wake();
    component.UpdateLiveness();
}

void Node::Release(Component& component) {
    destroyed.push_back(Extract(components, component));
    ++treeVersion;
}

// Activity is left alone here: whoever places the child in the live tree must call RefreshActivity
// afterwards.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->MarkPoseStale();
    ++treeVersion;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    ++treeVersion;
    // Needs a parent. Clearing the link and giving up ownership happen together, and the caller
    // must keep the returned pointer or the node dies.
    return Extract(std::exchange(parent, nullptr)->children, *this);
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (!newParent) newParent = &Scenes::Root();
    if (newParent == parent || IsDestroyed()) return;
    // Otherwise the node would end up owning its own ancestor, cut off from the scene.
    if (newParent->IsWithin(*this)) throw std::logic_error("a node cannot become its own descendant");

    // Read before the move, while the old ancestors still determine the world pose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    newParent->Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = newParent->WorldScale();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. If the parent is flat on
        // some axis, the local scale is kept rather than divided by zero.
        if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
    }
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> snapshot;
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::unique_ptr<Node> self = Extract(siblings, *this);
    // The index counts places after removal: moving A in A, B, C to 2 gives B, C, A.
    siblings.insert(siblings.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
    ++treeVersion;
}

Node* Node::Find(std::string_view name, Search search) const {
    for (const auto& child : children) {
        // Under ActiveOnly, an inactive child hides its whole subtree, even descendants that are
        // switched on themselves.
        if (!child->IsFoundBy(search)) continue;
        if (child->Name == name) return child.get();
        if (Node* found = child->Find(name, search)) return found;
    }
    return nullptr;
}

void Node::SetLayerInChildren(int layer) {
    ForEachInSubtree([layer](Node& node) { node.Layer = layer; });
}

// Parents come before their children. The visitor must not add or remove nodes in the lists being
// walked.
void Node::ForEachInSubtree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->ForEachInSubtree(visit);
}
