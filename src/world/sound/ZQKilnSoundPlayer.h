#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

class AudioSource;

/// Plays every sound effect and the music, and lasts across scenes. Each effect has one source, so playing it again
/// restarts it. Both switches are on at every start.
class ZQKilnSoundPlayer : public Component {
public:
    NAMED_MEMBER_ENUM(eBGM, Title, Spring, Night);
    /// Each is named after its sound file.
    NAMED_MEMBER_ENUM(Effect, CI, MenuClick, LevelUp, LevelCapComplete, OnGradeUp, BloomUp, SkillCommon,
                      DescriptionOnOff, CompleteBtnClick, CameraShutter, KeyDo, KeyRe, KeyMi, KeyFa, KeySol, KeyLa,
                      KeySi, KeyDo1, SkyvineGradeUp, SkyvineLeafFall, CreateFriend, OnResGet, OnDawn, OnTwilight,
                      CreateFriendCinematic, CreateFlower, LevelUpFlower, GradeUpFlower, Twinkle, Mistake, Fire, Bound,
                      Wings, Splash, PenguinReward);

    static constexpr std::string_view TEMPLATE = "PreFab/AudioManager";
    static inline Handle<ZQKilnSoundPlayer> Instance;

    /// Creates the player unless there is one.
    static void Initialize();

    void PlayCIEffect() { Play(Effect::CI); }
    void PlayTapScreen() { Play(Effect::BloomUp); }
    void PlayMenuClick() { Play(Effect::MenuClick); }
    void PlayLevelup() { Play(Effect::LevelUp); }
    void PlayLevelCapComplete() { Play(Effect::LevelCapComplete); }
    void PlayOnGradeUp() { Play(Effect::OnGradeUp); }
    void PlayBloomUp() { Play(Effect::BloomUp); }
    void PlaySkillCommon() { Play(Effect::SkillCommon); }
    void PlayOnOffDescription() { Play(Effect::DescriptionOnOff); }
    void PlayCompleteBtnClick() { Play(Effect::CompleteBtnClick); }
    void PlayCameraShutter() { Play(Effect::CameraShutter); }
    void PlayKey_Do() { Play(Effect::KeyDo); }
    void PlayKey_Re() { Play(Effect::KeyRe); }
    void PlayKey_Mi() { Play(Effect::KeyMi); }
    void PlayKey_Fa() { Play(Effect::KeyFa); }
    void PlayKey_Sol() { Play(Effect::KeySol); }
    void PlayKey_La() { Play(Effect::KeyLa); }
    void PlayKey_Si() { Play(Effect::KeySi); }
    void PlayKey_Do_1() { Play(Effect::KeyDo1); }
    void PlaySkyvineGradeUp() { Play(Effect::SkyvineGradeUp); }
    void PlaySkyvineLeafFall() { Play(Effect::SkyvineLeafFall); }
    void PlayCreateFriend() { Play(Effect::CreateFriend); }
    void PlayOnResGet() { Play(Effect::OnResGet); }
    void PlayOnDawn() { Play(Effect::OnDawn); }
    void PlayOnTwilight() { Play(Effect::OnTwilight); }
    void PlayCreateFriendCinematic() { Play(Effect::CreateFriendCinematic); }
    void PlayCreateFlower() { Play(Effect::CreateFlower); }
    void PlayLevelUpFlower() { Play(Effect::LevelUpFlower); }
    void PlayGradeUpFlower() { Play(Effect::GradeUpFlower); }
    void PlayTwinkle() { Play(Effect::Twinkle); }
    void PlayMistake() { Play(Effect::Mistake); }
    void PlayFire() { Play(Effect::Fire); }
    void PlayBound() { Play(Effect::Bound); }
    void PlayWings() { Play(Effect::Wings); }
    void PlaySplash() { Play(Effect::Splash); }
    void PlayPenguinReward() { Play(Effect::PenguinReward); }

    /// The current track, from its beginning.
    void PlayBGM();
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();
    void PlayTitleBGM();
    void StopTitleBGM();
    /// Fades the current track for `duration` seconds, then replaces it with the next.
    void ChangeBGM(eBGM nextBGM, float volume, float duration);
    /// Turns the music down, until `RestoreBGMVolume`.
    void FadeOutBGMVolume();
    void RestoreBGMVolume();

    void SetSoundOnOff(bool flag) { IsSoundOn = flag; }
    /// While the music is off, tracks change but stay silent.
    void SetBGMOnOff(bool flag);

    bool IsSoundOn = true;
    bool IsBGMOn = true;
    /// The volume of the current track at creation.
    float NowBGMVolume = 1;
    Handle<AudioSource> TitleBGM;
    Handle<AudioSource> NowBGM;
    /// By `eBGM`.
    std::array<Handle<AudioSource>, 3> BGMList;
    /// By `Effect`.
    std::array<Handle<AudioSource>, 35> Effects;

protected:
    void OnAwake() override;

private:
    void Play(Effect effect);
    void PlayTrack(AudioSource& track) const;
    Routine FadeToTrack(eBGM nextBGM, float volume, float duration);
};
