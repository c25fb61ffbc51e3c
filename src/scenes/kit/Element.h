#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

/// A node of the interface while it is being assembled. Its settings chain, and it turns into a handle to its node or
/// to the first component of the wanted type on or under it, so that it can be assigned to any field of a behaviour.
class Element {
public:
    Element(Node& node) : node(&node) {}
    Element(const Component& component) : node(&component.Owner()) {}

    Node& Owner() const { return *node; }
    Node* operator->() const { return node; }

    template <class T>
    operator Handle<T>() const {
        if constexpr (std::same_as<T, Node>) {
            return node;
        } else {
            return node->GetInChildren<T>(Node::Search::InactiveToo);
        }
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        return *operator Handle<T>();
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return node->Add<T>(std::forward<Args>(args)...);
    }

    Element Named(std::string name) const;
    /// Starts inactive.
    Element Hidden() const;
    Element Tint(Color color) const;
    Element Alpha(float alpha) const;
    /// Keeps touches from what lies behind it.
    Element Blocking() const;

    /// For its first label: a text key that follows the language. Not for a label that a behaviour writes.
    Element Key(std::string key) const;
    Element Text(std::string_view text) const;
    /// From (0, 0), bottom left, to (1, 1).
    Element Align(float x, float y = 0.5f) const;

    /// Adds a click handler, making a button of it if it is none.
    Element OnClick(std::function<void()> handler) const;
    /// `OnClick(menu, &MainMenuUI::OnClickShop)`: holds the behaviour by handle.
    template <class T, class Method, class... Args>
    Element OnClick(T& target, Method method, Args... args) const {
        return OnClick([handle = Handle<T>(target), method, args...] { std::invoke(method, *handle, args...); });
    }
    /// Adds a handler to its toggle.
    Element OnChange(std::function<void(bool)> handler) const;

private:
    Node* node;
};
