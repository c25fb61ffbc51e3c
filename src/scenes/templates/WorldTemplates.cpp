/*
 * Registers the sound player's builder first and then calls the three functions that register the
 * remaining groups. The builder adds one audio source per enumerated effect and per background
 * track, all on the same root as the player, and files each under its enum value.
 */
#include "scenes/templates/WorldTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "scenes/MainScene.h"
#include "ui/main/menu/SoundOption.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float MUSIC_VOLUME = 0.7f;

void BuildSoundPlayer(Node& root) {
    using Player = ZQKilnSoundPlayer;
    auto& player = root.Add<Player>();
    player.IsBGMOn = SoundOption::IsMusicOn();
    player.IsSoundOn = SoundOption::AreEffectsOn();
    // The enum member's own name is the text handed to the source, so renaming a member changes
    // what the source is given.
    for (const EnumMember& effect : EnumMembers<Player::Effect>()) {
        player.Effects[effect.Value] = root.Add<AudioSource>(std::string(effect.Name));
    }
    for (const EnumMember& track : EnumMembers<Player::eBGM>()) {
        player.BGMList[track.Value] = root.Add<AudioSource>(Format("BGM_{0}", track.Name), MUSIC_VOLUME);
    }
    // These two lookups read slots that the loop above fills, so they have to come after it.
    player.TitleBGM = player.BGMList[ToInt(Player::eBGM::Title)];
    player.NowBGM = player.BGMList[ToInt(Player::eBGM::Spring)];
}

} // namespace

void RegisterWorldTemplates() {
    Templates::Register(std::string(ZQKilnSoundPlayer::TEMPLATE), BuildSoundPlayer);
    RegisterUnitTemplates();
    RegisterFriendTemplates();
    RegisterFeedbackTemplates();
}
