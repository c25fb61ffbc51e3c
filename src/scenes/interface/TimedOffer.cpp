/*
 * Builds the offer card for the shop mode and hands its labels, icons and button to
 * UI_CurationInfo. Two nodes can be switched apart from each other: the relay turns the root on
 * and off with the mode, and curationRoot gives the behaviour the card inside. The relay sits on
 * the layer, outside the root, which it has to wake from its inactive start.
 */
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/controls/UIModeRelay.h"
#include "ui/main/menu/UI_CurationInfo.h"

namespace {

void AddContents(Element card, UI_CurationInfo& offer) {
    const Element well = Kit::Well(card, At::TopBand(96, 136, 24, 24));
    Kit::Breathe(Kit::Icon(well, At::Left(24, 0, 120, 120), "icon_offer"), 1.05f);
    for (size_t slot = 0; slot < offer.rewardIcons.size(); ++slot) {
        // The float factor keeps the unsigned slot from wrapping below zero. Slot 0 lies at 30 and
        // slot 1 at -30; a third, at -90, would fall outside the well, whose lower edge is at -68.
        const float y = 30 - 60.0f * slot;
        // With a width of 0, Kit::Text sets pivot and alignment to the right, so the value ends at
        // the margin however long it is.
        offer.rewardValues[slot] = Kit::Text(well, At::Right(32, y, 0, 56), Style::HEADING.Sized(42));
        offer.rewardIcons[slot] = Kit::Icon(well, At::Right(160, y, 52, 52));
        offer.rewardIcons[slot]->SetPivot({1, 0.5f});
    }
}

void AddBuyButton(Element card, UI_CurationInfo& offer) {
    const Element button = Kit::Pressable(Kit::Image(card, At::BottomBand(28, 96, 24, 24), "btn_orange").Named("Buy"));
    offer.clickTweenPlayer = button.OnClick(offer, &UI_CurationInfo::OnClickBuy);
    offer.buttonTitle = Kit::Text(button, At::Left(48, 5, 130, 56), Style::BUTTON);
    offer.cost = Kit::Text(button, At::Right(48, 5, 170, 56), Style::BUTTON);
}

} // namespace

void BuildTimedOffer(Element layer) {
    const Element root = Kit::Group(layer, "TimedOffer", At::BottomLeft(32, 176, 440, 368)).Hidden();
    layer.Add<UIModeRelay>([node = Handle<Node>(root)](eUIMode mode) { node->SetActive(mode == eUIMode::Shop); });
    auto& offer = root.Add<UI_CurationInfo>();

    const Element card = Kit::Card(root, "Card", At::Fill());
    card.Add<TweenScale>(Vec3(0.8f), Vec3(1), 0.25f, Ease::Back);
    card.Add<TweenPlayer>().PlaysOnEnable = true;
    offer.curationRoot = card;
    const Element header = Kit::Image(card, At::TopBand(-28, 80, 24, 24), "shape_pill").Tint(Theme::STARLIGHT);
    offer.title = Kit::Text(header, At::Fill(24, 8, 24, 8), Style::BUTTON);
    offer.serviceDate = Kit::Text(card, At::TopBand(56, 36, 24, 24), Style::VALUE.Sized(28));
    AddContents(card, offer);
    AddBuyButton(card, offer);
    offer.noticeTweenPlayer = Kit::Notice(header);
}
