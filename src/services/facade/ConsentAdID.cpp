/*
 * Runs the consent panel: it fills in the texts once on waking, lets the player tick and untick
 * agreement, and stores the consent on accepting. The tick's visibility is the sole state, which
 * the agree button flips and the accept button reads.
 */
#include "services/facade/ConsentAdID.h"

#include "data/save/UserSerializationData.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

// The click is skipped when no sound player exists.
void PlayClick() {
    if (ZQKilnSoundPlayer::Instance) ZQKilnSoundPlayer::Instance->PlayMenuClick();
}

} // namespace

void ConsentAdID::OnAwake() {
    Title->SetText(LocalLanguageManager::GetLocalString("consent_popup_title"));
    Description->SetText(LocalLanguageManager::GetLocalString("consent_popup_desc"));
    PrivacyPolicy->SetText(LocalLanguageManager::GetLocalString("consent_popup_link_privacy_policy"));
    Agree->SetText(LocalLanguageManager::GetLocalString("consent_popup_agree"));
    Accept->SetText(LocalLanguageManager::GetLocalString("consent_popup_accept"));
}

void ConsentAdID::OnClickPrivacyPolicy() {
    PlayClick();
    Platform::OpenUrl(ServiceSettings::Current.PrivacyPolicyUrl);
}

void ConsentAdID::OnClickAgreeButton() {
    PlayClick();
    // The new state is the opposite of what is shown. Ticking dims the agree button to 150/255,
    // about 0.59, and lights the accept button; unticking reverses both.
    const bool agreed = !AgreeCheck->IsActive();
    AgreeCheck->SetActive(agreed);
    AgreeButtonBG->Alpha = agreed ? DIMMED_ALPHA : 1;
    AcceptButtonBG->Alpha = agreed ? 1 : DIMMED_ALPHA;
}

void ConsentAdID::OnClickAcceptButton() {
    // Dimming changes only the look of the accept button, so a press without the tick has to be
    // ignored here.
    if (!AgreeCheck->IsActive()) return;
    PlayClick();
    // The flag must be set before `FileSave`, or the file would be written without it.
    UserSerializationData::Instance->GetSerializationData().UserAccountInfo.ConsentAdID = true;
    UserSerializationData::Instance->FileSave();
}
