/*
 * Assembles two node trees in code: the service facade, registered as a template and built when
 * that template is used, and the consent panel, built straight under the canvas it is given. Both
 * add a main component first and then hand it references to the children made after it. The
 * consent buttons call back into ConsentAdID, which also receives the captions, since no wording
 * is set here.
 */
#include "scenes/services/ServiceObjects.h"

#include "engine/scene/Scenes.h"
#include "scenes/kit/Kit.h"
#include "services/facade/APIManager.h"
#include "services/facade/ConsentAdID.h"
#include "services/facade/GoogleFirebase.h"
#include "services/facade/GooglePlayGamesAPI.h"
#include "services/facade/KilnAds.h"
#include "services/server/Coupon.h"
#include "services/server/InAppPurchase.h"
#include "services/time/NTPThread.h"

namespace {

void BuildFacade(Node& node) {
    // The facade is handed only the clock and the coupons; the other services just live on its
    // child nodes.
    APIManager& facade = node.Add<APIManager>();
    facade.ServerTimeThread = node.AddChild("ServerTime").Add<NTPThread>();
    facade.Coupon = node.AddChild("Coupons").Add<Coupon>();
    node.AddChild("Purchases").Add<InAppPurchase>();
    node.AddChild("Analytics").Add<GoogleFirebase>();
    node.AddChild("Videos").Add<KilnAds>();
    node.AddChild("GamesService").Add<GooglePlayGamesAPI>();
}

void BuildAgreement(Element body, ConsentAdID& consent) {
    const Element button = Kit::Pressable(Kit::Group(body, "AgreeButton", At::BottomLeft(0, 0, 520, 104)));
    button.OnClick(consent, &ConsentAdID::OnClickAgreeButton);
    // The background dims once ticked; the box and the caption stand beside it and stay clear.
    consent.AgreeButtonBG = Kit::Image(button, At::Fill(), "btn_yellow");
    const Element box = Kit::Image(button, At::Left(40, 4, 56, 56), "shape_disc");
    // Starts hidden, which matches the dimmed accept button: nothing is agreed to yet.
    consent.AgreeCheck = Kit::Icon(box, At::Center(4, 4, 64, 64), "icon_check").Named("AgreeCheck").Hidden();
    consent.Agree = Kit::Text(button, At::Fill(112, 8, 32, 16), Style::BUTTON);
}

void BuildConsentContents(Node& node) {
    node.Add<Panel>().SetAnchors(At::Fill());
    ConsentAdID& consent = node.Add<ConsentAdID>();

    const auto modal = Kit::Modal(node, "Consent", {1040, 680});
    // A white tint lets the sky picture show in its own colours in place of the modal's usual
    // backdrop.
    modal.Backdrop.Tint(Theme::WHITE).Get<Sprite>().SetSpriteName("page_sky");
    modal.Close.Hidden();
    consent.Title = modal.Title;
    consent.Description = Kit::Text(Kit::Well(modal.Body, At::TopBand(0, 328)), At::Fill(32, 16, 32, 16));

    // The well above ends at 328 and this begins at 340, which leaves a gap of 12 units.
    const Element link = Kit::Pressable(Kit::Group(modal.Body, "PrivacyPolicyButton", At::Top(0, 340, 520, 88)));
    link.OnClick(consent, &ConsentAdID::OnClickPrivacyPolicy);
    consent.PrivacyPolicy = Kit::Text(link, At::Fill(), Style::VALUE);

    BuildAgreement(modal.Body, consent);
    const Element accept = Kit::Pill(modal.Body, "AcceptButton", At::BottomRight(0, 0, 408, 104));
    accept.Alpha(ConsentAdID::DIMMED_ALPHA).OnClick(consent, &ConsentAdID::OnClickAcceptButton);
    // One pill fills both fields, so its background and its caption belong to the same element.
    consent.AcceptButtonBG = accept;
    consent.Accept = accept;
}

} // namespace

void RegisterServiceTemplates() {
    Templates::Register(APIManager::TEMPLATE_KEY, BuildFacade);
}

Node& BuildConsentPanel(Node& canvas) {
    return canvas.AddChild("ConsentPanel", [](Node& node) {
        // Switched off before its contents are added, so the components join a node that is
        // already inactive.
        node.SetActive(false);
        BuildConsentContents(node);
    });
}
