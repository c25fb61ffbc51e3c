/*
 * Builds the photo mode, in which one ScreenCapture component takes the clicks of two boards, one
 * for framing the picture and one for sharing it. Both start hidden inside a transparent group
 * with a fader, next to two effect switches that belong to neither board. The component is given
 * the boards, the icons, the switches and the tween players, and so can swap the boards and play
 * their effects.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/input/GoBackListener.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "services/photo/ScreenCapture.h"
#include "ui/main/UI_All.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/controls/UI_TargetComponent.h"

namespace {

constexpr float BUTTON = 128;
// From centre to centre: 128 for the button and 56 between neighbours.
constexpr float STEP = 184;

/// What both boards have: the way out, by button and by the back key.
Element AddBoard(Element controls, std::string name, ScreenCapture& photo) {
    const Element board = Kit::Group(controls, std::move(name)).Hidden();
    // The listener belongs to the board, so each board brings its own way out, and it is bound to
    // a handle because it outlives this function.
    board.Add<GoBackListener>().OnGoBack = std::bind_front(&ScreenCapture::OnClickExitButton, Handle(&photo));
    Kit::RoundButton(board, "Close", At::TopRight(56, 56, 104, 104), "icon_close", "btn_red")
        .OnClick(photo, &ScreenCapture::OnClickExitButton);
    return board;
}

void AddFramingBoard(Element controls, ScreenCapture& photo) {
    const Element board = AddBoard(controls, "CaptureBoard", photo);
    photo.CaptureBoard = board;
    Kit::Image(board, At::Fill(24), "photo_corners");
    Kit::Text(board, At::TopBand(64, 56, 184, 184), Style::GARDEN).Key("photo_hint");
    Kit::RoundButton(board, "ShutterButton", At::Bottom(0, 48, 168, 168), "icon_photo", "btn_green")
        .OnClick(photo, &ScreenCapture::OnClickCaptureButton);

    // Starts transparent and fades back to 0, so it is seen just while its tweens run. It closes
    // in from 448 to 280 units within 0.35 seconds and is gone after 1.1. The player is not set to
    // start on enable, so it has to be started through the handle.
    const Element focus = Kit::Image(board, At::Size(280, 280), "photo_corners").Alpha(0);
    focus.Add<TweenScale>(Vec3(1.6f), Vec3(1), 0.35f);
    focus.Add<TweenAlpha>(1.0f, 0.0f, 1.1f, Ease::In);
    photo.FocusingPlayTween = focus.Add<TweenPlayer>();
}

void AddShareBoard(Element controls, ScreenCapture& photo) {
    const Element board = AddBoard(controls, "ShareBoard", photo);
    photo.ShareBoard = board;
    // The buttons go from left to right in the order of the calls: -2 to 2 gives centres at -368,
    // -184, 0, 184 and 368. `add` advances this through its reference capture, so a sixth call
    // would land at 552 and leave the row off centre.
    int column = -2;
    const auto add = [&](std::string name, std::string_view icon, std::string key, auto handler) {
        const Anchors at = At::Bottom(STEP * static_cast<float>(column++), 56, BUTTON, BUTTON);
        const Element button = Kit::RoundButton(board, std::move(name), at, icon, "btn_cream", std::move(key));
        // Gives the icon inside the button and not the button itself, as the icons are what the
        // component keeps for the three share buttons. Undo and save drop the result.
        return Element(*button.OnClick(photo, handler)->Find("Icon"));
    };
    add("UndoButton", "icon_undo", "photo_retake", &ScreenCapture::OnClickUndoButton);
    add("SaveButton", "icon_save", "photo_save", &ScreenCapture::OnClickSaveButton);
    photo.UIFacebookIcon =
        add("FacebookButton", "icon_share_facebook", "photo_facebook", &ScreenCapture::OnClickFacebookButton);
    photo.UITwitterIcon =
        add("TwitterButton", "icon_share_twitter", "photo_twitter", &ScreenCapture::OnClickTwitterButton);
    photo.UIInstagramIcon =
        add("InstagramButton", "icon_share_instagram", "photo_instagram", &ScreenCapture::OnClickInstagramButton);

    // Added last and over the whole board, so that the flash covers the buttons too. It stays at
    // alpha 0 until its player takes it from 0.9 back to 0.
    const Element flash = Kit::Image(board, At::Fill(), "shape_solid").Alpha(0);
    flash.Add<TweenAlpha>(0.9f, 0.0f, 0.45f);
    photo.ShutterPlayTween = flash.Add<TweenPlayer>();
}

/// A button with a tick that shows while its effect is on; the tick is what switches the effect.
UI_TargetComponent& AddEffectSwitch(Element button) {
    return Kit::Icon(button, At::TopRight(-16, -16, 64, 64), "icon_check").Hidden().Add<UI_TargetComponent>();
}

} // namespace

void BuildPhotoInterface(Element layer, UI_All& screen) {
    const Element root = Kit::Group(layer, "Photo");
    auto& photo = root.Add<ScreenCapture>();
    screen.UI_ScreenCapture = photo;
    // A camera has to be in the scene before this runs, as the result is used at once.
    photo.TargetCamera = Scenes::Find<Camera>()->Owner();
    // A child of the root and not of the controls, so their fader leaves it alone.
    photo.UIBanner = Kit::Icon(root, At::BottomRight(32, 24, 328, 124), "logo").Named("Banner").Hidden();

    const Element controls = Kit::Group(root, "Controls").Alpha(0);
    photo.UIFadeInOut = controls.Add<UI_FadeInOut>();
    // Offsets of 88 to either side of the middle put the switches 176 apart, which leaves 48
    // between them. OnClick gives the button back, and the tick is then hung from it.
    photo.UI_DepthOfField = AddEffectSwitch(Kit::RoundButton(controls, "FocusButton", At::Left(64, 88, BUTTON, BUTTON),
                                                             "icon_focus", "btn_cream", "photo_focus")
                                                .OnClick(photo, &ScreenCapture::OnClickDepthOfFieldButton));
    photo.UI_ToneMapping = AddEffectSwitch(Kit::RoundButton(controls, "GlowButton", At::Left(64, -88, BUTTON, BUTTON),
                                                            "icon_glow", "btn_cream", "photo_glow")
                                               .OnClick(photo, &ScreenCapture::OnClickToneMappingButton));
    AddFramingBoard(controls, photo);
    AddShareBoard(controls, photo);
}
