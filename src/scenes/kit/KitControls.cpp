/*
 * Builds the controls out of images, labels and groups, then adds the component that makes them
 * react. The plain, round and priced buttons go through `Pressable`; tabs, switches and fields get
 * a `Toggle` or a `TextInput`, which is handed the child pieces it works with. Where a height or
 * size is read from a widget, it is read once while building, so parts measured from it do not
 * follow a later resize.
 */
#include "scenes/kit/Kit.h"

namespace {

/// A button's face lies above its lip.
constexpr float LIP = 10;

} // namespace

// A `Button` that the piece already has is reused, so handlers added to it before stay in place.
Element Kit::Pressable(Element piece) {
    piece->GetOrAdd<Button>();
    return Pop(piece, 1.08f);
}

Element Kit::Pill(Element parent, std::string name, const Anchors& at, std::string_view background) {
    const Element button = Pressable(Image(parent, at, background).Named(std::move(name)));
    // `BUTTON` is white and would be lost on cream, so that background takes the dark heading ink,
    // brought from 38 to the button's 36.
    const TextStyle style = background == "btn_cream" ? Style::HEADING.Sized(Style::BUTTON.Size) : Style::BUTTON;
    // The bottom inset is 18 against 8 at the top, which centres the caption on the face and not
    // on the whole sprite.
    Text(button, At::Fill(24, 8, 24, 8 + LIP), style).Named("Caption");
    return button;
}

Element Kit::RoundButton(Element parent, std::string name, const Anchors& at, std::string_view icon,
                         std::string_view background, std::string captionKey) {
    const Element button = Pressable(Image(parent, at, background).Named(std::move(name)));
    const Vec2 size = button.Get<Widget>().Size();
    // A button of 100 by 120 gets an icon of 62, or of 68 with a caption. The icon is raised by
    // half the lip to sit mid-face, and by the whole lip when it must make room for the caption.
    const float side = std::min(size.x, size.y) * (captionKey.empty() ? 0.62f : 0.68f);
    Icon(button, At::Center(0, captionKey.empty() ? LIP / 2 : LIP, side, side), icon);
    if (!captionKey.empty()) {
        // The negative side insets let the caption run 12 beyond the button on either side.
        Text(button, At::BottomBand(-4, 36, -12, -12), Style::GARDEN.Sized(30))
            .Named("Caption")
            .Key(std::move(captionKey));
    }
    return button;
}

Kit::PricedButton Kit::CostButton(Element parent, std::string name, const Anchors& at, std::string_view background,
                                  std::string_view cost) {
    const Element root = Pressable(Group(parent, std::move(name), at));
    // Both backgrounds are children of an invisible root, so one can be swapped for the other
    // without touching the caption or the price. They are added first, to lie behind both.
    const Element usual = Image(root, At::Fill(), background).Named("Background");
    const Element inviting = Image(root, At::Fill(), "btn_green_new").Named("NewBackground").Hidden();
    // At a height of 120 the middle is 60: the caption takes 15 to 49 from the top and the cost 48
    // to 100.
    const float middle = root.Get<Widget>().Height() / 2;
    const Element caption = Text(root, At::TopBand(middle - 45, 34, 24, 24), Style::BUTTON.Sized(28)).Named("Caption");
    return {root, usual, inviting, caption, CostBadge(root, At::TopBand(middle - 12, 52, 20, 20), cost)};
}

std::vector<Element> Kit::Tabs(Element parent, const Anchors& at, const std::vector<Tab>& tabs) {
    const Element strip = Image(parent, at, "shape_pill").Named("Tabs").Tint(Rgb(0xEFE1C5));
    // Drawn once, before the loop, so that the tabs of this strip share one group and two strips
    // stay apart.
    const int group = Toggle::NewGroup();
    std::vector<Element> toggles;
    for (const auto& [name, key] : tabs) {
        const float share = 1.0f / tabs.size();
        // The number of toggles made so far is the index of this tab. With four tabs the third
        // runs from 0.5 to 0.75 of the strip; as these are fractions, tabs follow the strip's
        // width.
        const float start = share * toggles.size();
        const Element tab = Group(strip, name, {{start, 0}, {start + share, 0}, {0, 0}, {1, 0}});
        const Element off = Text(tab, At::Fill(24, 12, 24, 12), Style::VALUE.In(Theme::SOFT_INK)).Key(key);
        // The label is repeated on the green image, so showing or hiding that one mark brings its
        // own white text along.
        const Element on = Image(tab, At::Fill(0, -2, 0, -4), "btn_green");
        Text(on, At::Fill(24, 8, 24, 8 + LIP), Style::BUTTON.Sized(34)).Key(key);

        Toggle& toggle = tab.Add<Toggle>();
        toggle.Group = group;
        toggle.OnMark = on;
        toggle.OffMark = off;
        // True for the first tab alone, which holds only while this comes before the `push_back`.
        toggle.SetOnSilently(toggles.empty());
        toggles.push_back(tab);
    }
    return toggles;
}

Element Kit::Switch(Element parent, std::string name, const Anchors& at, bool on) {
    const Element root = Image(parent, at, "shape_pill").Named(std::move(name)).Tint(Rgb(0xD6BF97));
    const float knob = root.Get<Widget>().Height() - 4;
    const Element lit = Image(root, At::Fill(), "shape_pill").Tint(Theme::GREEN);
    // There are two knobs and neither slides: this one belongs to the green pill and comes and
    // goes with it, the other is the off mark at the left end.
    Image(lit, At::Right(4, -1, knob, knob), "knob");

    Toggle& toggle = root.Add<Toggle>();
    toggle.OnMark = lit;
    toggle.OffMark = Image(root, At::Left(4, -1, knob, knob), "knob");
    toggle.SetOnSilently(on);
    return root;
}

Element Kit::Field(Element parent, std::string name, const Anchors& at, std::string placeholderKey) {
    const Element root = Well(parent, at).Named(std::move(name));
    TextInput& input = root.Add<TextInput>();
    input.Display = Text(root, At::Fill(32, 20, 32, 20), Style::HEADING).Align(0);
    // What a player types is shown literally, even if it looks like a colour tag.
    input.Display->ColorTags = false;
    // Starts 16 further right than the typed text, which leaves the caret, 4 wide at 32, clear of
    // the hint.
    input.Placeholder =
        Text(root, At::Fill(48, 20, 32, 20), Style::NOTE.Sized(32)).Align(0).Key(std::move(placeholderKey));
    input.Caret = Image(root, At::Left(32, 0, 4, 48), "shape_pill").Tint(Theme::LEAF);
    return root;
}
