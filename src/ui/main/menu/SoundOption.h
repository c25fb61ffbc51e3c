#pragma once

/// The settings' switches for music and effects. The choice stays with the device, not with the save.
class SoundOption {
public:
    /// Both are on until the player has switched them off.
    static bool IsMusicOn();
    static bool AreEffectsOn();

    static void OnSwitchMusic(bool isOn);
    static void OnSwitchEffects(bool isOn);
};
