#pragma once

#include "engine/widgets/Canvas.h"

/// The one rule for what is in view, shared by drawing, touches and queries.
struct WidgetWalk {
    /// What a widget's ancestors leave of it, itself included; the clip is in interface units.
    struct View {
        float Alpha;
        Rect Clip;
    };

    /// Calls `visit(widget, view, children)` for each shown widget of the canvas, in drawing order. The visitor calls
    /// `children()` to go on below that widget. Nothing may change the tree meanwhile.
    static void Over(Canvas& canvas, auto&& visit) {
        Enter(canvas, {canvas.FinalAlpha(), Rect().Grown(Canvas::ScreenSize() * 0.5f)}, visit);
    }

private:
    static void Enter(Widget& widget, View view, auto& visit) {
        const auto* panel = dynamic_cast<const Panel*>(&widget);
        if (view.Alpha < FAINTEST || (panel && !panel->IsEnabled())) return;
        if (panel && panel->Clips) view.Clip = view.Clip.Intersection(panel->WorldRect());
        visit(widget, view, [&] { Below(widget.Owner(), view, visit); });
    }

    static void Below(const Node& node, const View& view, auto& visit) {
        for (int i = 0; i < node.ChildCount(); ++i) {
            const Node& child = node.Child(i);
            if (!child.IsActive()) continue;
            Widget* widget = child.Get<Widget>();
            if (!widget) {
                Below(child, view, visit);
            } else if (typeid(*widget) != typeid(Canvas)) {
                Enter(*widget, {view.Alpha * Clamp01(widget->Alpha), view.Clip}, visit);
            }
        }
    }

    static constexpr float FAINTEST = 0.002f;
};
