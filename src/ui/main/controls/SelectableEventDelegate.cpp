#include "ui/main/controls/SelectableEventDelegate.h"

namespace {

// Takes a copy, since a handler may change the list.
void RunAll(std::vector<std::function<void()>> handlers) {
    for (const auto& handler : handlers) handler();
}

} // namespace

void SelectableEventDelegate::OnClick() {
    RunAll(OnClickEvent);
}

void SelectableEventDelegate::OnDrag() {
    RunAll(OnDragEvent);
}
