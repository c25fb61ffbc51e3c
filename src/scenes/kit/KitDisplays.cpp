/*
 * Builds the pieces that show a state: amounts, costs, bars, marks and portraits. Most are
 * returned as a struct of their parts, so the caller can set the number, icon or fill without
 * searching the tree. `CostBadge` is an `IconValue` with a second sprite laid over its icon.
 */
#include "scenes/kit/Kit.h"

Kit::Amount Kit::Chip(Element parent, std::string name, const Anchors& at, std::string_view icon) {
    const Element root = Pop(Group(parent, std::move(name), at), 1.05f);
    const float height = root.Get<Widget>().Height();
    Image(root, At::Fill(12, 8, 0, 0), "shape_pill").Tint(Rgb(0x3A2618, 0.2f));
    // The cream pill lies 4 within this one on each side, which leaves a border 4 wide.
    const Element edge = Image(root, At::Fill(12, 4, 0, 4), "shape_pill").Tint(Theme::EDGE);
    Image(edge, At::Fill(4), "shape_pill").Tint(Theme::CREAM);
    // At a height of 72 the icon is 80 across and the text starts at 80. A braced list is
    // evaluated from left to right, so the icon becomes a child before the text.
    return {root, Icon(root, At::Left(-6, 2, height + 8, height + 8), icon),
            Text(root, At::Fill(height + 8, 12, 20, 12), Style::HEADING)};
}

Kit::Amount Kit::IconValue(Element parent, const Anchors& at, std::string_view icon, const TextStyle& style) {
    const Element root = Group(parent, "Amount", at);
    const float height = root.Get<Widget>().Height();
    return {root, Icon(root, At::Left(0, 0, height, height), icon),
            Text(root, At::Fill(height + 8, 0, 0, 0), style).Align(0)};
}

Kit::Cost Kit::CostBadge(Element parent, const Anchors& at, std::string_view cost) {
    // "cost_red" gives "cost_red_bg" and "cost_red_fill"; an empty name stays empty, so that no
    // sprite is asked for by a bare suffix.
    const auto ending = [&](const char* suffix) { return cost.empty() ? std::string() : std::string(cost) + suffix; };
    const Amount amount = IconValue(parent, at, ending("_bg"), Style::BUTTON.Sized(34));
    // A child of the icon and stretched over it, so the two shapes stay aligned wherever the icon
    // is placed.
    const Element fill = Icon(amount.Icon, At::Fill(), ending("_fill")).Named("Fill");
    fill.Get<Sprite>().FillDirection = Sprite::Fill::FromBottom;
    return {amount.Root.Named("Cost"), amount.Icon, fill, amount.Value.Align(0.5f)};
}

Kit::Gauge Kit::Bar(Element parent, const Anchors& at, Color color) {
    const Element root = Image(parent, at, "bar_track").Named("Bar");
    const Element fill = Image(root, At::Fill(2), "bar_fill").Named("Fill").Tint(color);
    fill.Get<Sprite>().FillDirection = Sprite::Fill::Growing;

    Slider& slider = root.Add<Slider>();
    slider.SetEnabled(false);
    // Assigned before the value, so that setting 0 already has the fill to act on.
    slider.Foreground = fill;
    slider.SetValue(0);
    return {root, fill, Text(root, At::Fill(16, -4, 16, -4), Style::BUTTON.Sized(28))};
}

Element Kit::Notice(Element parent) {
    return Pop(Icon(parent, At::TopRight(-10, -10, 52, 52), "icon_notice").Named("Notice"), 1.3f).Hidden();
}

Element Kit::Portrait(Element parent, const Anchors& at) {
    const Element tile = Image(parent, at, "shape_round").Named("Portrait").Tint(Rgb(0xE4F3F7));
    // The view sits on an inner node and is what the caller gets; the tile stays its parent and
    // shows as a rim of 2.
    ModelView& view = tile->AddChild("Models").Add<ModelView>();
    view.SetAnchors(At::Fill(2));
    return view;
}
