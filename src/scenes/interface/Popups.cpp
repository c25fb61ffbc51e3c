/*
 * Builds the popup layer: a toast, the coupon and offline reward panels, a question dialog and a
 * busy cover. BuildPopups puts one canvas into the area, lets a helper build each part on it and
 * stores the results in UI_Popup, through which the rest of the program reaches them. The helpers
 * create the elements, hand them to the fields of a component and bind the buttons to its methods.
 * The root of each popup starts hidden, so showing it is left to the components. Parts built later
 * lie over earlier ones.
 */
#include "flow/input/GoBackListener.h"
#include "scenes/MainScene.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/kit/Kit.h"
#include "ui/main/popups/CouponPopup.h"
#include "ui/main/popups/OfflineRewardPopup.h"
#include "ui/main/popups/PopupCommon.h"
#include "ui/main/popups/PopupPanels.h"
#include "ui/main/popups/PopupToast.h"
#include "ui/main/popups/UI_Popup.h"

namespace {

PopupCommon& BuildDialog(Element layer) {
    const auto modal = Kit::Modal(layer, "Dialog", {920, 500});
    // The dialog does without the modal's own close button, which leaves the three answers and the
    // backdrop that is handed over as BGButton.
    modal.Close->Destroy();
    modal.Root.Hidden().Add<GoBackListener>();
    auto& dialog = modal.Root.Add<PopupCommon>();
    dialog.Dialog = modal.Card;
    dialog.Title = modal.Title;
    dialog.TitleFrame = modal.Title->Parent();
    dialog.BGButton = modal.Backdrop;
    dialog.Description = Kit::Text(modal.Body, At::Fill(24, 0, 24, 128), Style::BODY.Sized(40));
    // Behind the ribbon, it crowns a dialog that has no title.
    Kit::Icon(modal.Card, At::Top(0, -38, 88, 66), "deco_sprig")->SetSiblingIndex(dialog.TitleFrame->SiblingIndex());

    // One handler serves all three buttons, since the reaction is bound to each as an argument.
    // Capturing by reference is fine because the lambda runs only while this function does.
    const auto answer = [&](const char* name, float x, const char* background, Enum_PopUpReactionType reaction) {
        return Kit::Pill(modal.Body, name, At::Bottom(x, 0, 320, 104), background)
            .OnClick(dialog, &PopupCommon::Answer, reaction);
    };
    // OK spans -160 to 160 and No spans -336 to -16, so they overlap. The layout suits either OK
    // alone or the pair of No and Yes, which leaves a gap of 32 in the middle.
    const Element ok = answer("OkButton", 0, "btn_green", Enum_PopUpReactionType::OK);
    const Element no = answer("NoButton", -176, "btn_cream", Enum_PopUpReactionType::NO);
    const Element yes = answer("YesButton", 176, "btn_green", Enum_PopUpReactionType::YES);
    dialog.OKButton = ok;
    dialog.OK = ok;
    dialog.NoButton = no;
    dialog.No = no;
    dialog.YesButton = yes;
    dialog.Yes = yes;
    return dialog;
}

PopupToast& BuildToast(Element layer) {
    const Element root = Kit::Group(layer, "Toast", At::Bottom(0, 208, 880, 104)).Hidden();
    const Element card = Kit::Card(root, "Card", At::Fill());
    // It comes unasked, and must not take the taps meant for the garden.
    card.Get<Widget>().BlocksTouches = false;
    Kit::Icon(card, At::TopLeft(-16, -24, 80, 60), "deco_sprig")->SetLocalRotation(Euler(0, 0, 22));

    auto& toast = root.Add<PopupToast>();
    toast.Description = Kit::Text(card, At::Fill(48, 10, 48, 18), Style::HEADING.Sized(34));
    // The offset and height of the toast add up to 208 + 104 = 312, so a start 360 lower puts the
    // card below the bottom edge before it springs up. Only the card moves; the root stays where
    // it is and is what gets hidden.
    toast.PlayTween = card.Add<TweenPosition>(Vec3(0, -360, 0), Vec3(0), 0.35f, Ease::Back);
    return toast;
}

TweenPlayer& BuildBusyIndicator(Element layer) {
    constexpr int PETALS = 8;
    // Reaches 8 beyond the layer on each side, so no undimmed rim shows, and blocks touches to
    // what lies beneath.
    const Element root = Kit::Image(layer, At::Fill(-8), "shape_solid").Named("Busy").Tint(Theme::DIM).Blocking();
    Kit::Image(root, At::Size(224, 224), "shape_disc").Tint(Theme::LEAF);
    const Element flower = Kit::Group(root, "Flower", At::Size(160, 160));
    for (int i = 0; i < PETALS; ++i) {
        // Petal 0 sits at angle 0 with side 44 and full opacity; petal 7 ends at side 23 and
        // opacity 0.3. The flower turns against the growing angle, so the small, faint petals
        // trail behind the large one.
        const float angle = 2 * PI * i / PETALS;
        const float side = 44 - 3.0f * i;
        Kit::Image(flower, At::Center(56 * std::cos(angle), 56 * std::sin(angle), side, side), "shape_disc")
            .Tint(Theme::CREAM)
            .Alpha(1 - 0.1f * i);
    }
    Kit::Image(flower, At::Size(48, 48), "shape_disc").Tint(Theme::YELLOW);
    // A linear full turn ends in the pose it started from, so the loop shows no jump or change of
    // pace.
    flower.Add<TweenRotation>(Vec3(0), Vec3(0, 0, -360), 1.1f, Ease::Linear).Repeat = Tween::Style::Loop;

    // The player sits on the hidden root but drives the flower, so the dim cover itself does not
    // turn.
    auto& player = root.Hidden().Add<TweenPlayer>();
    player.Target = flower;
    return player;
}

OfflineRewardPopup& BuildOfflineReward(Element panels) {
    const auto modal = Kit::Modal(panels, "OfflineReward", {920, 680});
    modal.Close->Destroy();
    modal.Root.Hidden().Add<TweenPlayer>();
    auto& popup = modal.Root.Add<OfflineRewardPopup>();
    popup.PopupTitle = modal.Title;
    popup.Description = Kit::Text(modal.Body, At::TopBand(8, 104, 24, 24), Style::BODY.Sized(36));

    const Element well = Kit::Well(modal.Body, At::TopBand(136, 248, 24, 24));
    Kit::Breathe(Kit::Icon(well, At::Left(56, 4, 200, 200), "icon_offline"), 1.05f);
    popup.RewardLabel = Kit::Text(well, At::Fill(280, 64, 32, 64), Style::TITLE.Sized(64));

    // Take and Boost share the bottom row with Confirm, which stands in the middle and would
    // overlap them. The popup therefore has to show either the pair or Confirm alone.
    const Element take = Kit::Pill(modal.Body, "TakeButton", At::BottomLeft(24, 0, 320, 128), "btn_cream");
    popup.OKButton = take.OnClick(popup, &OfflineRewardPopup::OnClickOK);
    popup.OKLabel = take;

    // Put together by hand rather than as a pill, because it holds an icon and two lines of text.
    // BoostButtonBG is the same element as the button, so a change of its sprite changes the whole
    // face.
    const Element boost = Kit::Image(modal.Body, At::BottomRight(24, 0, 440, 128), "btn_green").Named("BoostButton");
    Kit::Icon(boost, At::Left(32, 5, 80, 80), "icon_video");
    popup.BoostButton = Kit::Pressable(boost).OnClick(popup, &OfflineRewardPopup::OnClickBoost);
    popup.BoostButtonBG = boost;
    popup.BoostLabel = Kit::Text(boost, At::TopBand(16, 48, 120, 32), Style::BUTTON.Sized(40));
    popup.BoostDesc = Kit::Text(boost, At::TopBand(64, 36, 120, 32), Style::BUTTON.Sized(28));

    const Element confirm = Kit::Pill(modal.Body, "ConfirmButton", At::Bottom(0, 0, 440, 128));
    popup.ConfirmButton = confirm.OnClick(popup, &OfflineRewardPopup::OnClickConfirm);
    popup.ConfirmLabel = confirm;
    return popup;
}

CouponPopup& BuildCoupon(Element panels) {
    const auto modal = Kit::Modal(panels, "Coupon", {920, 640});
    // Shared by the close button and the back key, so both ways out go through UI_Popup. The
    // instance is looked up when the closure runs, not while the popups are still being built.
    const auto close = [] { UI_Popup::Instance->ShowCoupon(false); };
    modal.Close.OnClick(close);
    modal.Root.Hidden().Add<GoBackListener>().OnGoBack = close;
    auto& popup = modal.Root.Add<CouponPopup>();
    popup.title = modal.Title;
    Kit::Icon(modal.Body, At::TopLeft(32, 16, 152, 152), "icon_coupon");
    popup.subDescription = Kit::Text(modal.Body, At::TopBand(16, 96, 216, 24), Style::BODY.Sized(34)).Align(0);
    popup.rewardDescription = Kit::Text(modal.Body, At::TopBand(116, 48, 216, 24), Style::VALUE.Sized(36)).Align(0);

    popup.input = Kit::Field(modal.Body, "CouponField", At::TopBand(200, 104, 24, 24), "coupon_placeholder");
    popup.input->CharacterLimit = 24;
    // Submitting from the field does the same as pressing the Use button below.
    popup.input->OnSubmit.Add([handle = Handle<CouponPopup>(popup)] { handle->OnUse(); });
    popup.code = popup.input->Display;
    popup.errDescription = Kit::Text(modal.Body, At::TopBand(316, 80, 24, 24), Style::BODY.In(Rgb(0xD6423F)));

    const Element use = Kit::Pill(modal.Body, "UseButton", At::Bottom(0, 0, 360, 104));
    // The one pill fills three fields, for its button, its caption and its tween.
    popup.button = use.OnClick(popup, &CouponPopup::OnUse);
    popup.getDescription = use;
    popup.tweener = use;
    return popup;
}

PopupPanels& BuildPanels(Element layer) {
    const Element root = Kit::Group(layer, "Panels");
    auto& panels = root.Add<PopupPanels>();
    // The offline reward can arrive while a code is being typed, so it lies on top.
    panels.couponDlg = BuildCoupon(root);
    panels.offlineReward = BuildOfflineReward(root);
    return panels;
}

} // namespace

void BuildPopups(Node& area) {
    Canvas& layer = Canvas::AddTo(area, LayerOrder::POPUPS);
    auto& popups = area.Add<UI_Popup>();
    // The order sets what covers what: the dialog lies over the panels, and the busy cover comes
    // last so that it dims and blocks all the others.
    popups.UI_PopupToast = BuildToast(layer);
    popups.UI_PopupPanel = BuildPanels(layer);
    popups.UI_PopupCommon = BuildDialog(layer);
    popups.UI_ProgressIndicator = BuildBusyIndicator(layer);
}
