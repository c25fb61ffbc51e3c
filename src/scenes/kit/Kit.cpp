/*
 * Builds the interface's shared pieces from small to large: AddWidget makes a child node with an
 * anchored widget, the group, image and text helpers wrap it, and cards, windows and lists are put
 * together from those. Modal and SidePanel differ in their frame and leave ribbon, close button
 * and body to Furnish. AsGroup and AsRow dress a node that exists already, while Pop, Swing and
 * Breathe add motion to a piece and return it.
 */
#include "scenes/kit/Kit.h"

namespace {

constexpr float RESOURCE_BAR_HEIGHT = 136;

template <class T, class... Args>
T& AddWidget(Element parent, std::string name, const Anchors& at, Args... args) {
    T& widget = parent->AddChild(std::move(name)).Add<T>(args...);
    widget.SetAnchors(at);
    return widget;
}

/// The side to which two edges are pinned; the middle when they stretch.
float PinnedSide(Anchors::Edge low, Anchors::Edge high) {
    // Along x, TopLeft gives 0, Right gives 1, and Fill, with its edges at 0 and 1, gives 0.5.
    return low.Relative == high.Relative ? low.Relative : 0.5f;
}

// The card must have its anchors by now, since the ribbon's width is worked out once from the
// card's: 720 gives 520, while 1340 stops at 680.
Kit::Window Furnish(Element root, Element card, const Anchors& body) {
    const Element content = Kit::Group(card, "Body", body);
    const float ribbonWidth = std::min(card.Get<Widget>().Width() - 200, 680.0f);
    const Element ribbon = Kit::Ribbon(card, At::Top(0, -40, ribbonWidth, 112));
    const Element close = Kit::RoundButton(card, "Close", At::TopRight(-12, -24, 96, 96), "icon_close", "btn_red");
    return {root, card, ribbon.Get<Label>(), close, content};
}

} // namespace

Element Kit::Group(Element parent, std::string name, const Anchors& at) {
    return AddWidget<Panel>(parent, std::move(name), at);
}

Element Kit::AsGroup(Node& node, Vec2 size) {
    node.Add<Panel>().SetSize(size);
    return node;
}

Element Kit::Image(Element parent, const Anchors& at, std::string_view sprite) {
    return AddWidget<Sprite>(parent, "Image", at, sprite);
}

Element Kit::Icon(Element parent, const Anchors& at, std::string_view sprite) {
    Sprite& icon = AddWidget<Sprite>(parent, "Icon", at, sprite);
    icon.KeepsAspect = true;
    return icon;
}

Element Kit::Text(Element parent, const Anchors& at, const TextStyle& style) {
    Label& label = AddWidget<Label>(parent, "Label", at);
    const Vec2 side(PinnedSide(at.Left, at.Right), PinnedSide(at.Bottom, at.Top));
    // An axis without a size takes its pivot from the pinned side, so the text keeps to that edge;
    // an axis with a size has its pivot in the middle. At::Right(32, y, 0, 56) thus gives the
    // pivot (1, 0.5) and text aligned to the right.
    label.SetPivot({label.Width() > 0 ? 0.5f : side.x, label.Height() > 0 ? 0.5f : side.y});
    label.Alignment = {side.x, 0.5f};
    label.SetFontSize(style.Size);
    label.Tint = style.Ink;
    label.Weight = style.Weight;
    label.OutlineWidth = style.Outline;
    label.OutlineColor = Theme::INK;
    return label;
}

Element Kit::Cells(Element parent, const Anchors& at, Vec2 step, int columns, Vec2 pivot) {
    Grid& grid = Group(parent, "Grid", at).Add<Grid>();
    grid.CellSize = step;
    grid.Columns = columns;
    grid.Pivot = pivot;
    return grid;
}

Element Kit::Card(Element parent, std::string name, const Anchors& at) {
    const Element card = Group(parent, std::move(name), at).Blocking();
    // The shadow reaches 14 above the card and 34 below it, so it seems to fall downwards.
    Image(card, At::Fill(-24, -14, -24, -34), "frame_shadow").Named("Shadow");
    Image(card, At::Fill(), "frame_card").Named("Face");
    return card;
}

Element Kit::Well(Element parent, const Anchors& at) {
    return Image(parent, at, "frame_well");
}

Element Kit::Backing(Element parent, const Anchors& at) {
    return Image(parent, at, "shape_pill").Tint(Theme::DIM);
}

Element Kit::Ribbon(Element parent, const Anchors& at) {
    const Element ribbon = Image(parent, at, "frame_ribbon").Named("Ribbon");
    Text(ribbon, At::Fill(72, 14, 72, 36), Style::BANNER.Sized(48)).Named("Title");
    return ribbon;
}

Element Kit::Divider(Element parent, const Anchors& at) {
    return Image(parent, at, "shape_pill").Tint(Theme::EDGE);
}

Kit::ModalWindow Kit::Modal(Element parent, std::string name, Vec2 size) {
    const Element root = Group(parent, std::move(name));
    const Element backdrop = Image(root, At::Fill(-8), "shape_solid").Named("Backdrop").Tint(Theme::DIM).Blocking();
    backdrop.Add<Button>().SquashDepth = 0;

    const Element card = Card(root, "Card", At::Center(0, -24, size.x, size.y));
    card.Add<TweenScale>(Vec3(0.8f), Vec3(1), 0.25f, Ease::Back);
    card.Add<TweenPlayer>().PlaysOnEnable = true;
    const Window window = Furnish(root, card, At::Fill(40, 88, 40, 40));
    // The title's parent is the ribbon, so the sprig hangs on that and not on the card.
    Icon(*window.Title->Parent(), At::TopLeft(24, -40, 80, 60), "deco_sprig")->SetLocalRotation(Euler(0, 0, 22));
    return {window, backdrop};
}

Kit::Window Kit::SidePanel(Element parent, std::string name, float width, float bottom) {
    // Both side edges are pinned to the right, so the width does not depend on the parent: a panel
    // of 720 runs from 752 to 32 units off that edge. The height stretches, from `bottom` up to
    // 136 + 24 = 160 below the top.
    const Anchors at{{1, -width - 32}, {1, -32}, {0, bottom}, {1, -RESOURCE_BAR_HEIGHT - 24}};
    const Element card = Card(parent, std::move(name), at);
    return Furnish(card, card, At::Fill(24, 80, 24, 32));
}

Kit::List Kit::ScrollList(Element parent, std::string name, const Anchors& at, float step) {
    const Element root = Group(parent, std::move(name), at);
    root.Get<Panel>().Clips = true;

    const Element content = root->AddChild("Content");
    content->SetLocalPosition({-4, 0, 0});
    // A step means rows of one height in a Grid; without it the content gets a Table, which a
    // caller may look up or remove.
    if (step > 0) {
        content.Add<Grid>().CellSize = {0, step};
    } else {
        content.Add<Table>();
    }

    ScrollView& view = root.Add<ScrollView>();
    view.Content = content;
    view.Thumb = Image(root, At::TopRight(2, 0, 10, 0), "shape_pill").Named("Thumb").Tint(Rgb(0xD6BF97));
    return {root, content};
}

Element Kit::AsRow(Node& node, Vec2 size, std::string_view background) {
    node.Add<Sprite>(background).SetSize(size);
    return node;
}

// Each call adds another tween, but the node keeps a single player for them, and the piece stays
// still until something plays it.
Element Kit::Pop(Element piece, float scale) {
    piece.Add<TweenScale>(Vec3(1), Vec3(scale), 0.25f, Ease::Pulse);
    piece->GetOrAdd<TweenPlayer>();
    return piece;
}

Element Kit::Swing(Element piece) {
    // Adds the tween alone, without the TweenPlayer that Pop makes sure of.
    piece.Add<TweenRotation>(Vec3(0, 40, -2), Vec3(0), 0.3f, Ease::Back);
    return piece;
}

Element Kit::Breathe(Element piece, float scale) {
    Tween& tween = piece.Add<TweenScale>(Vec3(1), Vec3(scale), 0.7f, Ease::InOut);
    tween.Repeat = Tween::Style::PingPong;
    // Apart from the tweens that the piece's player restarts.
    tween.Group = 1;
    tween.PlayForward();
    return piece;
}
