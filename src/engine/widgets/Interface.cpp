/*
 * Draws the canvases and reports which labels and buttons are in view, both by way of
 * `WidgetWalk`. `Draw` fits the canvases to the screen, then hands each enabled widget near the
 * clip a brush whose matrix leads from its node to the window. The sightings share
 * `ForEachInView`, and `VisibleButtons` builds its texts from what `VisibleLabels` finds.
 * `EndFrame` settles the layouts that were put off.
 */
#include "engine/widgets/Interface.h"

#include "engine/input/Screen.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Brush.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetWalk.h"

namespace {

/// How far an outline or a squash may reach beyond a widget, in units.
constexpr float OVERHANG = 16;

void DrawCanvas(Canvas& canvas, Overlay& overlay) {
    const Vec2 window = overlay.Size();
    // Canvas units have their origin in the middle of the window and scale with its height alone:
    // at half of `Canvas::HEIGHT` a unit is half a pixel, and a wider window shows more units
    // across.
    const Mat4 unitsToWindow = Compose({window * 0.5f, 0}, NO_ROTATION, Vec3(window.y / Canvas::HEIGHT));
    Mat4 toWindow = unitsToWindow;
    WidgetWalk::Over(canvas, [&](const Widget& widget, const WidgetWalk::View& view, const auto& children) {
        const Mat4 outer = toWindow;
        const Rect area = widget.WorldRect();
        if (widget.Squash != Vec2(1)) {
            // The shift keeps the centre in place: at 100 with a squash of 0.5, it is 50 + 0.5 *
            // 100 = 100.
            toWindow *= Compose({area.Center() * (1.0f - widget.Squash), 0}, NO_ROTATION, {widget.Squash, 1});
        }
        if (widget.IsEnabled() && area.Grown(Vec2(OVERHANG)).Overlaps(view.Clip)) {
            widget.Draw({overlay, toWindow * widget.Owner().WorldMatrix(), view.Alpha});
        }

        const auto* panel = dynamic_cast<const Panel*>(&widget);
        const bool clips = panel && panel->Clips;
        if (clips) {
            const Rect pixels = area.Transformed(toWindow);
            overlay.PushClip({pixels.Min, pixels.Max});
        }
        // The children are drawn while the squash is still in `toWindow` and the clip is pushed,
        // so both apply to them; the matrix is put back for the siblings.
        children();
        if (clips) overlay.PopClip();
        toWindow = outer;
    });
}

/// Calls `visit(widget, place)` for every widget of which some part is in view.
void ForEachInView(const auto& visit) {
    for (Canvas* canvas : Canvas::All()) {
        WidgetWalk::Over(*canvas, [&](Widget& widget, const WidgetWalk::View& view, const auto& children) {
            const auto* label = dynamic_cast<const Label*>(&widget);
            // A label counts by its letters, since its widget can be much larger than the text.
            const Rect area = label ? label->TextRect().Transformed(widget.Owner().WorldMatrix()) : widget.WorldRect();
            if (widget.IsEnabled() && area.Overlaps(view.Clip)) {
                // The place is that of the visible part, with y turned to run down: a middle a
                // quarter of the screen above the centre gives 0.5 - 0.25 = 0.25.
                const Vec2 middle = area.Intersection(view.Clip).Center() / Canvas::ScreenSize();
                visit(widget, Vec2(0.5f + middle.x, 0.5f - middle.y));
            }
            children();
        });
    }
}

} // namespace

void Interface::Draw(Overlay& overlay) {
    FollowScreen();
    // When the font reports that it was full and has been cleared, the glyph places already handed
    // to the overlay no longer hold, so everything is drawn once more from `Begin`.
    for (int attempt = 0; attempt < 2; ++attempt) {
        overlay.Begin(Screen::Picture().Size);
        if (Canvas::All().empty()) return;
        overlay.SetTextures(Atlas::Picture(), &Font::Default().Glyphs());
        for (Canvas* canvas : Canvas::All()) DrawCanvas(*canvas, overlay);
        if (!Font::Default().ClearIfFull()) return;
    }
}

std::vector<Interface::Sighting> Interface::VisibleLabels() {
    std::vector<Sighting> labels;
    ForEachInView([&](Widget& widget, Vec2 place) {
        const auto* label = dynamic_cast<const Label*>(&widget);
        if (!label || label->Text().empty()) return;
        labels.push_back({&widget.Owner(), label->ColorTags ? TextLayout::Plain(label->Text()) : label->Text(), place});
    });
    return labels;
}

std::vector<Interface::Sighting> Interface::VisibleButtons() {
    const std::vector<Sighting> labels = VisibleLabels();
    std::vector<Sighting> buttons;
    ForEachInView([&](Widget& widget, Vec2 place) {
        const Control* control = widget.Owner().Get<Control>();
        if (!control || !control->IsEnabled() || dynamic_cast<const ScrollView*>(control)) return;
        std::string text;
        for (const Sighting& label : labels) {
            // A label inside a nested control goes to that control and not to the outer one. "Buy"
            // and "50" give "Buy 50".
            if (label.Owner->GetInParents<Control>() == control) text += (text.empty() ? "" : " ") + label.Text;
        }
        buttons.push_back({&widget.Owner(), std::move(text), place});
    });
    return buttons;
}

std::optional<Vec2> Interface::PlaceOf(const Node& node) {
    std::optional<Vec2> found;
    ForEachInView([&](Widget& widget, Vec2 place) {
        if (!found && widget.Owner().IsWithin(node)) found = place;
    });
    return found;
}

void Interface::FollowScreen() {
    for (Canvas* canvas : Canvas::All()) canvas->SetSize(Canvas::ScreenSize());
}

void Interface::EndFrame() {
    Layout::RepositionWaiting();
}
