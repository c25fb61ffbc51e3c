/*
 * Fills the settings modal with text and carries out its buttons. The chosen language and quality
 * live in the statics LocalLanguageManager::SelectCode and GraphicsOption::SelectQuality; a choice
 * changes its static first, and SaveSetting then copies both into ZQGameManager. The cloud,
 * sign-in, leaderboard and achievement buttons test the sign-in state through ClickIf before they
 * hand over to ZQGameManager.
 */
#include "ui/main/menu/SettingsLocalizationGroup.h"

#include "data/common/ClientVersionValue.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/game/ZQGameManager.h"
#include "platform/Platform.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/menu/CloudOption.h"
#include "ui/main/menu/GraphicsOption.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/menu/PlatformOption.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr auto Text = LocalLanguageManager::GetLocalString;

/// Sounds the click of a button that is available, and says whether it is.
bool ClickIf(bool isAvailable) {
    // Handing the condition back lets a handler put its check and its click sound into one if.
    if (isAvailable) ZQKilnSoundPlayer::Instance->PlayMenuClick();
    return isAvailable;
}

} // namespace

void SettingsLocalizationGroup::OnAwake() {
    const NetworkManager* network = NetworkManager::Instance;
    // Written once, on awaking. Revision and localization version come from the network manager if
    // it exists by then, otherwise from the client's own constants.
    Version->SetText(Format("VER.{0} {1} {2} {3}", ClientVersionValue::BuildVersion, VersionValues::BuildVersion,
                            network ? network->Revision() : ClientVersionValue::Revision,
                            network ? network->LocalizeVersion() : ClientVersionValue::LocalizeVersion));
}

void SettingsLocalizationGroup::LocalizeText() {
    gameSettings->SetText(Text("option_1"));
    language->SetText(Text("language_option_title"));
    Korean->SetText(Text("language_option_korean"));
    English->SetText(Text("language_option_english"));
    // The selected language's button loses its background: with KR selected, the Korean one is
    // hidden and the English one shown.
    KoreanButtonBG->Owner().SetActive(LocalLanguageManager::SelectCode != LocalLanguageManager::CountryCode::KR);
    EnglishButtonBG->Owner().SetActive(LocalLanguageManager::SelectCode != LocalLanguageManager::CountryCode::US);
    Graphics->RefreshPrefab();
    Cloud->RefreshPrefab();
    Platform->RefreshPrefab();
    ContactUSTitle->SetText(Text("contact_title"));
    ContactUSSubTitle->SetText(Text("contact_subtitle"));
    CouponTitle->SetText(Text("coupon_title"));
}

void SettingsLocalizationGroup::SaveSetting() {
    ZQGameManager& game = *ZQGameManager::Instance;
    // Both statics are written whichever of them changed, so a caller has to update its static
    // before calling.
    game.SetSelectCountryCode(LocalLanguageManager::SelectCode);
    game.SetSelectGraphicsQuality(GraphicsOption::SelectQuality);
    game.FileSave();
}

void SettingsLocalizationGroup::SelectLanguage(LocalLanguageManager::CountryCode code) {
    // The exchange stores the new code and returns the old one, so pressing Korean while KR is
    // selected gives false. The code must be in place before the redraws below, which read it.
    const bool isChanged = std::exchange(LocalLanguageManager::SelectCode, code) != code;
    // Runs for an unchanged language as well; only the click and the redraws are skipped then.
    SaveSetting();
    if (!ClickIf(isChanged)) return;
    UI3D_All::Instance->ForceRefreshShopItems();
    // Redraws these settings, and the other modals with them.
    Owner().GetInParents<MainMenuUI>()->OnLocalizeText();
}

void SettingsLocalizationGroup::SelectQuality(Enum_GraphicsOption quality) {
    // Unlike SelectLanguage, this leaves before saving when the quality is already selected.
    if (!ClickIf(GraphicsOption::SelectQuality != quality)) return;
    GraphicsOption::SelectQuality = quality;
    SaveSetting();
    Graphics->RefreshPrefab();
}

void SettingsLocalizationGroup::OnClickRestoreCloud() {
    // The leading colons are needed, because inside this class plain Platform is the handle to the
    // PlatformOption row.
    if (ClickIf(::Platform::IsSignedIn())) ZQGameManager::Instance->RestorePlatformDataFromCloud();
}

void SettingsLocalizationGroup::OnClickSaveCloud() {
    if (ClickIf(::Platform::IsSignedIn())) ZQGameManager::Instance->SaveToPlatformCloud();
}

void SettingsLocalizationGroup::OnClickPlatform() {
    // The test is the reverse of the other platform buttons: signing in is offered only while
    // signed out.
    if (ClickIf(!::Platform::IsSignedIn())) ZQGameManager::Instance->LoginPlatform();
}

void SettingsLocalizationGroup::OnClickLeaderBoard() {
    if (ClickIf(::Platform::IsSignedIn())) ZQGameManager::Instance->ShowLeaderBoard();
}

void SettingsLocalizationGroup::OnClickAchievement() {
    if (ClickIf(::Platform::IsSignedIn())) ZQGameManager::Instance->ShowAchievement();
}

void SettingsLocalizationGroup::OnClickContact() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    APIManager::Instance->ContactMailSend();
}

void SettingsLocalizationGroup::OnClickCoupon() {
    UI_Popup::Instance->ShowCoupon(true);
}
