#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// The scenes by name. One is loaded at a time; beside it stand the lasting nodes.
class Scenes {
public:
    /// `build` lists the scene's objects under the root it is given. They wake in that order when it has returned.
    static void Register(std::string name, Template build);
    /// Takes effect before the next frame. From now on the current scene gets no step, routine or pause notice.
    static void Load(std::string_view name);
    static const std::string& CurrentName();
    /// Whether the node belongs to a scene that is about to be replaced.
    static bool IsLeaving(const Node& node) { return loadPending && node.IsWithin(Root()); }

    static Node& Root();
    static Node& Lasting();

    /// The first node of that name, in the scene and then among the lasting nodes.
    static Node* Find(std::string_view name, Node::Search search = Node::Search::ActiveOnly);
    template <class T>
    static T* Find(Node::Search search = Node::Search::ActiveOnly) {
        T* found = Root().GetInChildren<T>(search);
        return found ? found : Lasting().GetInChildren<T>(search);
    }

private:
    friend class Engine;

    static Node& NewRoot(std::string name);
    static void Discard(Node*& root);
    static void FinishLoad();
    static void Clear();

    static inline bool loadPending = false;
};

/// Object templates by key. A key looks like a path, but never is one.
class Templates {
public:
    static void Register(std::string key, Template build);
    static bool Has(std::string_view key);
    /// A new object, named by the key's last part, under `parent` or at the top of the scene. Null for an unknown key.
    static Node* Instantiate(std::string_view key, Node* parent = nullptr);

    /// The same, giving the new object's `T`.
    template <class T>
    static T* Instantiate(std::string_view key, Node* parent = nullptr) {
        Node* node = Instantiate(key, parent);
        return node ? node->Get<T>() : nullptr;
    }
};
