/*
 * Keeps the music and effects switches as integers in the platform's preferences. A switch first
 * changes ZQKilnSoundPlayer, then stores the choice, and Recall reads it back.
 */
#include "ui/main/menu/SoundOption.h"

#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr const char* MUSIC_KEY = "MusicOn";
constexpr const char* EFFECTS_KEY = "EffectsOn";

bool Recall(const char* key) {
    // Without a platform the preferences are not touched and the answer is on.
    return !Platform::Exists() || Platform::Current().GetPreferences().GetInt(key) != 0;
}

void Remember(const char* key, bool isOn) {
    Preferences& preferences = Platform::Current().GetPreferences();
    preferences.SetInt(key, isOn);
    preferences.Flush();
}

} // namespace

bool SoundOption::IsMusicOn() {
    return Recall(MUSIC_KEY);
}

bool SoundOption::AreEffectsOn() {
    return Recall(EFFECTS_KEY);
}

void SoundOption::OnSwitchMusic(bool isOn) {
    ZQKilnSoundPlayer::Instance->SetBGMOnOff(isOn);
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    Remember(MUSIC_KEY, isOn);
}

void SoundOption::OnSwitchEffects(bool isOn) {
    // Comes before the click, so that the click is already played under the new setting.
    ZQKilnSoundPlayer::Instance->SetSoundOnOff(isOn);
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    Remember(EFFECTS_KEY, isOn);
}
