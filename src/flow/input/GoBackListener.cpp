/*
 * Keeps the enabled listeners on a shared stack and lets the top one answer a released Escape key,
 * unless a popup is in progress.
 */
#include "flow/input/GoBackListener.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/main/popups/UI_Popup.h"

namespace {

void LogStack(std::string_view change, const std::vector<int>& ids) {
    std::string list;
    for (int id : ids) list += std::to_string(id) + ", ";
    Log::Info("GoBackListener stack {} - {}", change, list);
}

} // namespace

void GoBackListener::GoBackStack::Push(int stackID) {
    // A listener already on the stack keeps its place and does not move to the top.
    if (std::ranges::count(openStack, stackID) > 0) return;
    openStack.push_back(stackID);
    LogStack("push", openStack);
}

void GoBackListener::GoBackStack::Pop(int stackID) {
    if (std::erase(openStack, stackID) > 0) LogStack("pop", openStack);
}

void GoBackListener::OnFrame() {
    if (!Input::KeyReleased(Key::Escape) || stackID != GoBackStack::Peek() || answeredFrame == Time::Frame()) return;
    if (UI_Popup::Instance && UI_Popup::Instance->NowProgress()) return;

    answeredFrame = Time::Frame();
    Log::Info("GoBackListener - Escape");
    // Calls a copy, because the callback may replace OnGoBack while it runs.
    if (const auto goBack = OnGoBack) goBack();
}
