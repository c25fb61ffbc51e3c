/*
 * Creates a ring of labels at the start and hands them out in turn, each offset sideways by its
 * resource type.
 */
#include "world/effects/ObtainedByTap.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "ui/main/UI_All.h"
#include "ui/main/controls/FlowUp.h"

void ObtainedByTap::OnAwake() {
    for (int i = 0; i < PoolSize; ++i) {
        if (auto* label = Templates::Instantiate<FlowUp>(TEMPLATE, &Owner())) LabelPool.emplace_back(label);
    }
}

void ObtainedByTap::GenerateTapLabel(Enum_ResourceType type, const std::string& text) {
    // The type indexes X_OFF_SET, so it must lie from 0 to 6. An empty pool would also make the
    // modulo below divide by zero.
    if (ToInt(type) < 0 || ToInt(type) >= std::ssize(X_OFF_SET) || LabelPool.empty()) return;
    FlowUp& label = *LabelPool[CurrentIndex];
    CurrentIndex = (CurrentIndex + 1) % static_cast<int>(LabelPool.size());
    label.Reset(text, Distance, X_OFF_SET[ToInt(type)]);
}

void ObtainedByTap::OnFrame() {
    const bool isHidden = UI_All::Instance && IsMiniGameMode(UI_All::Instance->NowMode);
    // Alpha hides the labels while the node stays active, so this method keeps running and can
    // show them again.
    if (auto* group = Owner().Get<Widget>()) group->Alpha = isHidden ? 0.0f : 1.0f;
}
