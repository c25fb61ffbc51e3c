/*
 * Builds the settings modal: five rows of options, two link buttons and a version line.
 * BuildSettingsModal creates the modal and its Settings component first, since the buttons of the
 * rows bind their clicks to that component. Each row helper starts from AddRow, places its
 * controls with Place and stores them in the fields of Settings or of an option component that it
 * adds to the row. The sound row is the exception: its switches talk to SoundOption directly.
 * Vertical positions follow from the line number passed to AddRow, so the rows do not depend on
 * the order of the calls.
 */
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/menu/CloudOption.h"
#include "ui/main/menu/GraphicsOption.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/menu/PlatformOption.h"
#include "ui/main/menu/SettingsLocalizationGroup.h"
#include "ui/main/menu/SoundOption.h"

namespace {

using Settings = SettingsLocalizationGroup;

constexpr float ROW_HEIGHT = 112;
constexpr float ROW_STEP = ROW_HEIGHT + 8;
/// The right part of a row, which its buttons share.
constexpr float BUTTONS_WIDTH = 660;

struct Row {
    Element Root, Icon, Title, SubTitle;
};

struct RowButton {
    Element Background, Caption;
};

Row AddRow(Element body, std::string name, int line, std::string_view icon, bool hasSubTitle) {
    const Element root = Kit::Well(body, At::TopBand(line * ROW_STEP, ROW_HEIGHT)).Named(std::move(name));
    // The subtitle is created in any case; the flag only decides whether the title is centred or
    // raised by 20 to make room for it. A row without a subtitle simply leaves the text unset.
    return {root, Kit::Icon(root, At::Left(20, 0, 76, 76), icon),
            Kit::Text(root, At::Left(112, hasSubTitle ? 20 : 0, 400, 44), Style::HEADING.Sized(36)),
            Kit::Text(root, At::Left(112, -22, 400, 36), Style::NOTE)};
}

Anchors Place(int index, int count) {
    // Buttons are counted from the left but placed from the right edge, with 12 between them. For
    // two buttons the step is 330 and the width 318, and button 0 stands 342 from the edge and
    // button 1 stands 12. For three, the step is 220, the width 208 and the distances are 452, 232
    // and 12. The count must not be 0.
    const float step = BUTTONS_WIDTH / count;
    return At::Right(12 + (count - 1 - index) * step, 0, step - 12, 88);
}

/// A raised button, which gives way to a flat face while there is nothing to press it for.
RowButton AddButton(const Row& row, std::string name, const Anchors& at, Color face, Settings& settings,
                    void (Settings::*handler)()) {
    const Element root = Kit::Pressable(Kit::Group(row.Root, std::move(name), at)).OnClick(settings, handler);
    // The flat face stays beneath the raised image at all times, so hiding Background is enough to
    // uncover it.
    Kit::Image(root, At::Fill(0, 2, 0, 10), "shape_pill").Tint(face);
    // A braced list is evaluated from left to right, so the caption is created after the
    // background and lies over it. It is a child of the button, not of the background, and remains
    // when the background is hidden.
    return {Kit::Image(root, At::Fill(), "btn_cream"),
            Kit::Text(root, At::Fill(20, 8, 20, 18), Style::HEADING.Sized(32))};
}

// The colours of the flat faces: CHOSEN marks the language or graphics level in use, UNAVAILABLE a
// platform or cloud button that can't be used now.
const Color CHOSEN = Rgb(0xA5DC7E);
const Color UNAVAILABLE = Rgb(0xE6D8BC);

void AddLanguageRow(Element body, Settings& settings) {
    const Row row = AddRow(body, "Language", 0, "icon_language", false);
    const auto english = AddButton(row, "EnglishButton", Place(0, 2), CHOSEN, settings, &Settings::OnClickEnglish);
    const auto korean = AddButton(row, "KoreanButton", Place(1, 2), CHOSEN, settings, &Settings::OnClickKorean);
    settings.language = row.Title;
    settings.English = english.Caption;
    settings.EnglishButtonBG = english.Background;
    settings.Korean = korean.Caption;
    settings.KoreanButtonBG = korean.Background;
}

// Takes no Settings, because nothing here has to be found again later. The title and labels get
// their text keys at once, the switches start from the state SoundOption reports while the modal
// is being built, and later changes go straight to its handlers.
void AddSoundRow(Element body) {
    const Row row = AddRow(body, "Sound", 1, "icon_sound", false);
    row.Title.Key("option_sound");
    const auto addSwitch = [&](const char* name, int index, const char* key, bool isOn) {
        const Element place = Kit::Group(row.Root, "Switch", Place(index, 2));
        // The right margin of 160 keeps the label clear of the switch, which takes 128 plus 16 at
        // the right edge.
        Kit::Text(place, At::Fill(8, 16, 160, 16), Style::HEADING.Sized(32)).Align(1).Key(key);
        return Kit::Switch(place, name, At::Right(16, 0, 128, 72), isOn);
    };
    addSwitch("MusicSwitch", 0, "option_music", SoundOption::IsMusicOn()).OnChange(SoundOption::OnSwitchMusic);
    addSwitch("EffectsSwitch", 1, "option_effects", SoundOption::AreEffectsOn()).OnChange(SoundOption::OnSwitchEffects);
}

GraphicsOption& AddGraphicsRow(Element body, Settings& settings) {
    const Row row = AddRow(body, "Graphics", 2, "icon_graphics", true);
    const auto high = AddButton(row, "HighButton", Place(0, 3), CHOSEN, settings, &Settings::OnClickGraphicsHigh);
    const auto medium = AddButton(row, "MediumButton", Place(1, 3), CHOSEN, settings, &Settings::OnClickGraphicsMedium);
    const auto low = AddButton(row, "LowButton", Place(2, 3), CHOSEN, settings, &Settings::OnClickGraphicsLow);
    // Clicks go to Settings while the captions and backgrounds go to this component on the row, so
    // a new level needs a handler there and fields here.
    auto& option = row.Root.Add<GraphicsOption>();
    option.Title = row.Title;
    option.SubTitle = row.SubTitle;
    option.High = high.Caption;
    option.HighButtonBG = high.Background;
    option.Medium = medium.Caption;
    option.MediumButtonBG = medium.Background;
    option.Low = low.Caption;
    option.LowButtonBG = low.Background;
    return option;
}

PlatformOption& AddPlatformRow(Element body, Settings& settings) {
    // The icon is created without a sprite name and passed on as PlatformIcon, so the option can
    // choose the picture.
    const Row row = AddRow(body, "Platform", 3, {}, false);
    const auto add = [&](const char* name, int index, const char* key, void (Settings::*handler)()) {
        const auto button = AddButton(row, name, Place(index, 3), UNAVAILABLE, settings, handler);
        // The captions are fixed by key here, so the option receives just the backgrounds. The
        // cloud row differs: it hands its captions over as well.
        button.Caption.Key(key);
        return button.Background;
    };
    auto& option = row.Root.Add<PlatformOption>();
    option.Title = row.Title;
    option.PlatformIcon = row.Icon;
    option.PlatformButtonBG = add("SignInButton", 0, "platform_sign_in", &Settings::OnClickPlatform);
    option.LeaderBoardButtonBG = add("LeaderboardButton", 1, "platform_leaderboard", &Settings::OnClickLeaderBoard);
    option.AchievementButtonBG = add("BadgesButton", 2, "platform_achievements", &Settings::OnClickAchievement);
    return option;
}

CloudOption& AddCloudRow(Element body, Settings& settings) {
    const Row row = AddRow(body, "Cloud", 4, "icon_cloud_save", true);
    const auto save = AddButton(row, "SaveButton", Place(0, 2), UNAVAILABLE, settings, &Settings::OnClickSaveCloud);
    const auto load =
        AddButton(row, "RestoreButton", Place(1, 2), UNAVAILABLE, settings, &Settings::OnClickRestoreCloud);
    auto& option = row.Root.Add<CloudOption>();
    option.Title = row.Title;
    option.SubTitle = row.SubTitle;
    option.Save = save.Caption;
    option.SaveButtonBG = save.Background;
    option.Load = load.Caption;
    option.LoadButtonBG = load.Background;
    return option;
}

void AddLinks(Element body, Settings& settings) {
    const auto add = [&](const char* name, float x, const char* background, const char* icon) {
        // With a width of 440, the centres at -236 and 236 leave a gap of 32 in the middle. The
        // row sits below the five option rows, so adding a row means raising the factor 5.
        const Element button = Kit::Image(body, At::Top(x, 5 * ROW_STEP + 16, 440, 112), background).Named(name);
        Kit::Icon(button, At::Left(32, 5, 72, 72), icon);
        return Kit::Pressable(button);
    };
    const Element contact = add("ContactButton", -236, "btn_blue", "icon_mail");
    contact.OnClick(settings, &Settings::OnClickContact);
    // Contact has two lines of text beside its icon, while the coupon button has one that fills
    // the height.
    settings.ContactUSTitle = Kit::Text(contact, At::TopBand(12, 44, 112, 32), Style::BUTTON);
    settings.ContactUSSubTitle = Kit::Text(contact, At::TopBand(54, 36, 112, 32), Style::BUTTON.Sized(28));
    const Element coupon = add("CouponButton", 236, "btn_pink", "icon_coupon");
    coupon.OnClick(settings, &Settings::OnClickCoupon);
    settings.CouponTitle = Kit::Text(coupon, At::Fill(112, 8, 32, 18), Style::BUTTON);
}

} // namespace

void BuildSettingsModal(Element modals, MainMenuUI& menu) {
    const auto modal = Kit::Modal(modals, "Settings", {1280, 896});
    modal.Close.OnClick(menu, &MainMenuUI::OnClickClose);
    menu.settingsPanel = modal.Root.Hidden();
    // Must exist before the rows are added, as their buttons bind to it.
    auto& settings = modal.Root.Add<Settings>();
    menu.settingsLocalizationGroup = settings;

    settings.gameSettings = modal.Title;
    AddLanguageRow(modal.Body, settings);
    AddSoundRow(modal.Body);
    // The option components are kept in Settings so that its handlers can reach them.
    settings.Graphics = AddGraphicsRow(modal.Body, settings);
    settings.Platform = AddPlatformRow(modal.Body, settings);
    settings.Cloud = AddCloudRow(modal.Body, settings);
    AddLinks(modal.Body, settings);
    settings.Version = Kit::Text(modal.Body, At::BottomBand(-8, 36), Style::NOTE);
}
