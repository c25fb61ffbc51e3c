/*
 * Runs sound sources while no audio device can be opened. A temporary folder takes the place of
 * the shipped assets, and sources are then played, stopped and given odd volumes. Volume limits,
 * looping and stopping must still hold, with a missing sound noted once and no error logged.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/EngineTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutADeviceSoundsKeepTheirRulesAndNothingIsAnError) {
    // The process id keeps test programs that run side by side out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "audio-" + std::to_string(getpid());
    const std::filesystem::path shipped = std::exchange(Folders::Shipped, folder);
    std::filesystem::create_directories(folder / "sounds");
    // Four bytes are no playable sound, but the file exists, which is enough for Beep not to be
    // listed as missing.
    std::ofstream(folder / "sounds/Beep.wav") << "RIFF";
    setenv("SDL_AUDIODRIVER", "none-at-all", 1);
    const int errors = Log::ErrorCount();
    EXPECT_FALSE(Audio::Open());

    Node& speaker = Node::Create("Speaker");
    AudioSource& beep = speaker.Add<AudioSource>("Beep", 3.0f);
    AudioSource& hum = speaker.Add<AudioSource>("Beep");
    EXPECT_EQ(beep.Volume(), 1);
    for (const auto& [asked, kept] : {std::pair{-1.0f, 0.0f}, {0.4f, 0.4f}, {std::nanf(""), 0.0f}}) {
        beep.SetVolume(asked);
        EXPECT_EQ(beep.Volume(), kept) << asked;
    }

    beep.Play();
    EXPECT_FALSE(beep.IsPlaying()) << "a sound that does not loop is over at once";
    hum.Loop = true;
    hum.Play();
    hum.Play();
    EXPECT_TRUE(hum.IsPlaying());
    speaker.SetActive(false);
    EXPECT_FALSE(hum.IsPlaying()) << "a sound stops with its node";

    AudioSource& lost = Node::Create("Lost").Add<AudioSource>("Nowhere");
    lost.Play();
    lost.Play();
    EXPECT_EQ(std::ranges::count(Assets::Missing(), "sound Nowhere"), 1);
    EXPECT_EQ(std::ranges::count(Assets::Missing(), "sound Beep"), 0);
    EXPECT_EQ(Log::ErrorCount(), errors);

    Audio::Close();
    unsetenv("SDL_AUDIODRIVER");
    // The inner exchange puts the old folder back and hands the temporary one to remove_all.
    std::filesystem::remove_all(std::exchange(Folders::Shipped, shipped));
}

} // namespace
