#pragma once

#include <functional>
#include <vector>

/// What a widget calls when something happens, in the order of adding. A handler may change the list or destroy the
/// widget; the call under way still reaches all who were listed at its start.
template <class... Args>
class Handlers {
public:
    using Handler = std::function<void(Args...)>;

    /// An empty handler is left out.
    void Add(Handler handler) {
        if (handler) handlers.push_back(std::move(handler));
    }
    /// Replaces all the others.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }
    void Clear() { handlers.clear(); }
    bool IsEmpty() const { return handlers.empty(); }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};
