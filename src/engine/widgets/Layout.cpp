/*
 * Hands a node's active children to `Arrange`, then has the scroll view around them measure its
 * content again. `requested` stays set while work is due, which keeps `RepositionLater` from
 * queueing twice.
 */
#include "engine/widgets/Layout.h"

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

void Layout::Reposition() {
    requested = false;
    std::vector<Node*> children;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Node& child = Owner().Child(i);
        if (!child.IsActive()) continue;
        if (Widget* widget = child.Get<Widget>()) widget->SetAnchors(std::nullopt);
        children.push_back(&child);
    }
    if (!children.empty())
        Arrange(children, Columns > 0 ? std::min<size_t>(Columns, children.size()) : children.size());
    if (ScrollView* view = Owner().GetInParents<ScrollView>()) view->Measure();
}

void Layout::RepositionLater() {
    if (!std::exchange(requested, true) && IsLive()) waiting.emplace_back(this);
}

void Layout::RepositionWaiting() {
    // The list is taken out first, so requests made during the loop wait for the next call.
    for (Layout* layout : std::exchange(waiting, {})) {
        if (layout && layout->requested) layout->Reposition();
    }
}

void Layout::OnEnable() {
    if (requested) waiting.emplace_back(this);
}
