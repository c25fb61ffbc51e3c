#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ModelView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TweenPlayer.h"
#include "scenes/kit/At.h"
#include "scenes/kit/Element.h"
#include "scenes/kit/Theme.h"

/// The themed pieces from which every panel is assembled. Each function adds a last child to `parent`:
///
///     auto modal = Kit::Modal(layer, "Options", {900, 600});
///     modal.Title.Key("option_title");
///     modal.Close.OnClick(options, &Options::OnClickClose);
///     options.Version = Kit::Text(modal.Body, At::TopLeft(0, 0, 400, 40), Style::NOTE);
///     Kit::Pill(modal.Body, "Save", At::Bottom(0, 0, 320, 96), "btn_green").Key("save").OnClick(...);
///
/// Button backgrounds are "btn_" and red, orange, yellow, green, blue, starlight, purple, gem, pink, cream or gray.
struct Kit {
    /// `Root` is a `Panel`, to be faded and switched; `Body` is the room left for the content.
    struct Window {
        Element Root, Card, Title, Close, Body;
    };
    /// `Backdrop` is a button without handlers. Setting the height of `Card` moves everything else along.
    struct ModalWindow : Window {
        Element Backdrop;
    };
    struct Amount {
        Element Root, Icon, Value;
    };
    /// `Icon` is the empty shape and `Fill` rises over it.
    struct Cost {
        Element Root, Icon, Fill, Value;
    };
    /// `Root` has the `Button` and its `TweenPlayer`; `NewBackground` starts hidden.
    struct PricedButton {
        Element Root, Background, NewBackground, Caption;
        Cost Price;
    };
    /// `Root` has a `Slider` that only shows; use that or the fill amount of `Fill`.
    struct Gauge {
        Element Root, Fill, Value;
    };
    /// `Root` has the `ScrollView`; rows go under `Content`, which has the `Grid` or the `Table`.
    struct List {
        Element Root, Content;
    };
    struct Tab {
        std::string Name, Key;
    };

    // Plain parts

    /// An invisible `Panel`: to group, place, fade and hide.
    static Element Group(Element parent, std::string name, const Anchors& at = At::Fill());
    /// Makes such a group of an existing node, as the root of a template; it is left free to be placed.
    static Element AsGroup(Node& node, Vec2 size);
    /// A stretched or sliced sprite. "shape_solid", "shape_round", "shape_pill" and "shape_disc" are white, to tint.
    static Element Image(Element parent, const Anchors& at, std::string_view sprite);
    /// A sprite that keeps its proportions.
    static Element Icon(Element parent, const Anchors& at, std::string_view sprite = {});
    /// Aligned to the side it is pinned to, else centred. A width or height of 0 follows the text.
    static Element Text(Element parent, const Anchors& at, const TextStyle& style = Style::BODY);
    /// A `Grid` whose own point `pivot` holds its children, one `step` apart; 0 columns is a single line.
    static Element Cells(Element parent, const Anchors& at, Vec2 step, int columns = 0, Vec2 pivot = Vec2(0.5f));

    // Surfaces

    /// Cream, with a shadow; it blocks touches.
    static Element Card(Element parent, std::string name, const Anchors& at);
    /// A sunken area within a card.
    static Element Well(Element parent, const Anchors& at);
    /// A dark translucent pill behind text over the garden.
    static Element Backing(Element parent, const Anchors& at);
    /// A green ribbon with a label, 112 high.
    static Element Ribbon(Element parent, const Anchors& at);
    static Element Divider(Element parent, const Anchors& at);
    /// Dims the screen behind a card that pops up whenever it is shown. Its body is 80 narrower and 128 lower.
    static ModalWindow Modal(Element parent, std::string name, Vec2 size);
    /// A card at the right, beneath the resources. Its body is 48 narrower.
    static Window SidePanel(Element parent, std::string name, float width = 840, float bottom = 24);

    // Controls. Every button has a `TweenPlayer` that makes it pop.

    /// A `Sprite` with a caption. Dim it by its alpha.
    static Element Pill(Element parent, std::string name, const Anchors& at, std::string_view background = "btn_green");
    /// Its icon is the child "Icon". A `captionKey` is written across its lower edge.
    static Element RoundButton(Element parent, std::string name, const Anchors& at, std::string_view icon,
                               std::string_view background = "btn_cream", std::string captionKey = {});
    /// A caption over a cost; about 232 by 120.
    static PricedButton CostButton(Element parent, std::string name, const Anchors& at,
                                   std::string_view background = "btn_red", std::string_view cost = "cost_red");
    /// Makes a button of any piece.
    static Element Pressable(Element piece);
    /// One group of `Toggle`s side by side, the first one on; 88 high.
    static std::vector<Element> Tabs(Element parent, const Anchors& at, const std::vector<Tab>& tabs);
    /// A `Toggle`; about 128 by 72.
    static Element Switch(Element parent, std::string name, const Anchors& at, bool on = false);
    /// A `TextInput`; 96 high.
    static Element Field(Element parent, std::string name, const Anchors& at, std::string placeholderKey = {});

    // Displays

    /// A resource of the top bar, with a `TweenPlayer` that pulses it; about 264 by 72.
    static Amount Chip(Element parent, std::string name, const Anchors& at, std::string_view icon);
    /// An icon as high as the piece, and a number beside it.
    static Amount IconValue(Element parent, const Anchors& at, std::string_view icon,
                            const TextStyle& style = Style::BODY);
    /// `cost` names the sprites that end in "_bg" and "_fill".
    static Cost CostBadge(Element parent, const Anchors& at, std::string_view cost = "cost_red");
    /// 24 high, or 40 with a text.
    static Gauge Bar(Element parent, const Anchors& at, Color color = Theme::GREEN);
    /// A hidden mark on the parent's top right corner, with a `TweenPlayer` that makes it bounce.
    static Element Notice(Element parent);
    /// A `ModelView` on a pale tile; models go under the piece that is returned.
    static Element Portrait(Element parent, const Anchors& at);

    // Lists

    /// Rows `step` apart in a `Grid`; a step of 0 packs rows of any height in a `Table`. Rows should be 40 narrower.
    static List ScrollList(Element parent, std::string name, const Anchors& at, float step = 0);
    /// Makes a row of a template's root: a `Sprite`, "row_" and white, green, red, yellow, starlight, gem or gray.
    static Element AsRow(Node& node, Vec2 size, std::string_view background = "row_white");

    // Motion

    /// Adds a `TweenPlayer` and its `TweenScale`, which swells the piece for a moment.
    static Element Pop(Element piece, float scale = 1.12f);
    /// Adds the `TweenRotation` with which a side panel swings in.
    static Element Swing(Element piece);
    /// Adds a scale tween that never ends.
    static Element Breathe(Element piece, float scale = 1.08f);
};
