#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// Answers the back key, if it is the most recently enabled of all listeners. One press reaches one listener.
class GoBackListener : public Component {
public:
    /// The enabled listeners, in the order of their enabling.
    class GoBackStack {
    public:
        static int CreateID() { return id++; }
        static void Push(int stackID);
        static void Pop(int stackID);
        /// 0 when there is none.
        static int Peek() { return openStack.empty() ? 0 : openStack.back(); }

    private:
        static inline int id = 1;
        static inline std::vector<int> openStack;
    };

    std::function<void()> OnGoBack;

    void OnAwake() override { stackID = GoBackStack::CreateID(); }
    void OnEnable() override { GoBackStack::Push(stackID); }
    void OnDisable() override { GoBackStack::Pop(stackID); }
    void OnFrame() override;

private:
    /// Answering may close one listener or open another, which must not then hear the same press.
    static inline int64_t answeredFrame = -1;

    int stackID = 0;
};
