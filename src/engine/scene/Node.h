#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Fills a node with components and children. No hook of theirs runs until it has returned.
using Template = std::function<void(Node&)>;

/// A named object in the scene's tree: a pose, components and children. Its parent owns it; everyone else holds a
/// `Handle`. A node is active in the tree when it and all its ancestors are active.
class Node final : public Object {
public:
    enum class Search { ActiveOnly, InactiveToo };
    enum class Keep { WorldPose, LocalPose };

    /// A new node at the top of the current scene.
    static Node& Create(std::string name, const Template& build = {});
    /// A new last child, on this node's layer.
    Node& AddChild(std::string name, const Template& build = {});
    /// Copies the subtree, with its copyable components, under `parent` or to the top of the scene. Handles within the
    /// subtree point into the copy, those captured by callbacks too; a captured `this` does not.
    Node& Duplicate(Node* parent = nullptr) const;
    /// Runs the subtree's disable and destroy hooks and nulls its handles at once. Safe anywhere.
    void Destroy();
    /// Moves it out of the scene, so that it survives scene loads.
    void KeepAcrossScenes();

    // Activity

    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }
    /// The hooks that follow from the change run before this returns.
    void SetActive(bool value);

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component), Component::KindOf<T>());
        return *component;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Each component of this node that is a `T`, in the order of their adding.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
        }
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks on this node, whether active or not, and then depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->IsFoundBy(search)) found = children[i]->GetInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// Looks on this node and then on its ancestors.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // The tree

    /// Null at the top of a scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Makes it the last child; null moves it to the top of the scene.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// A snapshot, for loops that change the tree.
    std::vector<Handle<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, or null.
    Node* Find(std::string_view name, Search search = Search::InactiveToo) const;
    void SetLayerInChildren(int layer);
    /// Changes whenever any node or component is added, removed, moved in the tree or switched on or off.
    static uint64_t TreeVersion() { return treeVersion; }

    // Pose, relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { Change(localPosition, value); }
    void SetLocalRotation(Quat value) { Change(localRotation, value); }
    void SetLocalScale(Vec3 value) { Change(localScale, value); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    // Pose in the world

    const Mat4& WorldMatrix() const {
        if (poseStale) RefreshPose();
        return worldMatrix;
    }
    /// Changes whenever the world matrix does, for those who cache what follows from it.
    uint32_t PoseVersion() const {
        if (poseStale) RefreshPose();
        return poseVersion;
    }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    /// Turns about its own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when the target is where the node is.
    void LookAt(Vec3 target, Vec3 up = UP);

    std::string Name;
    std::string Tag;
    int Layer = Layers::DEFAULT;

private:
    friend class Component;
    friend class Engine;
    friend class Scenes;

    explicit Node(std::string name) : Name(std::move(name)) {}
    /// Copies the node's own settings, but neither components nor children.
    Node(const Node& original);

    static void FreeDestroyed();

    bool IsFoundBy(Search search) const { return active || search == Search::InactiveToo; }

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) {
            if (child->IsFoundBy(search)) child->Collect(found, search);
        }
    }

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (!poseStale) MarkPoseStale();
    }

    void Attach(std::unique_ptr<Component> component, const Component::Kind& kind);
    void Release(Component& component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Build(const Template& build);
    void RefreshActivity();
    void SpreadActivity();
    void ForEachInSubtree(const std::function<void(Node&)>& visit);
    std::unique_ptr<Node> CopySubtree() const;
    void MarkPoseStale();
    void RefreshPose() const;

    static inline uint64_t treeVersion = 0;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable uint32_t poseVersion = 0;
    mutable bool poseStale = true; ///< The descendants of a stale node are stale too.
    bool active = true;
    bool activeInTree = false;
    bool building = false;
    bool dying = false;
};
