/*
 * Plans one job per score file, which renders each score in it and writes the results. Scores are
 * read during planning because their names and kinds decide the output paths, while the
 * synthesizer is made only when a job runs. Effects are faded and mixed to mono, tracks are folded
 * into a loop, and both pass through Normalise before they are encoded.
 */
#include "bake/sounds/SoundBaker.h"

#include <algorithm>
#include <cmath>

#include "bake/sounds/SoundFiles.h"

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// In decibels below full scale. An effect is measured by its loudest tenth of a second, a track as a whole.
constexpr double EFFECT_LOUDNESS = -21;
constexpr double TRACK_LOUDNESS = -24;
constexpr double HIGHEST_PEAK = -4;
// Counted in samples, which equal frames here because effects are already mono when measured.
constexpr size_t EFFECT_WINDOW = Recording::RATE / 10;
constexpr double TRACK_TAIL_SECONDS = 5;

double FromDecibels(double decibels) {
    // These are amplitude decibels: -20 gives 0.1, and -21 about 0.089.
    return std::pow(10, decibels / 20);
}

void Normalise(Recording& recording, const Score& score, double loudness, size_t window) {
    std::vector<float>& samples = recording.Samples;
    double energy = 0, mostEnergy = 0, peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares: each sample enters, and the one that falls out of the window
        // leaves. For a track the window is the whole loop, so nothing leaves.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, std::abs(samples[i]));
    }
    // Must come before the divisions below, which silence would turn into divisions by zero.
    if (peak < 1e-4) throw std::runtime_error("the sound " + score.Name + " is silent");
    const double measured = std::sqrt(mostEnergy / static_cast<double>(window));
    // The smaller gain wins, so the peak limit can hold a sound below its target. An effect at
    // level 0 measuring 0.05 with a peak of 0.8 could take 1.78 for loudness, but gets 0.63 / 0.8
    // = 0.79.
    const double gain = std::min(FromDecibels(loudness + score.Level) / measured, FromDecibels(HIGHEST_PEAK) / peak);
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

std::string BakeEffect(Orchestra& orchestra, const Score& score) {
    const Recording stereo = orchestra.Play(score, score.Tail);
    Recording mono{.Channels = 1};
    // The minimum avoids a division by zero when there is no tail.
    const double fadeFrames = std::max(score.Tail, 0.01) * Recording::RATE;
    for (size_t frame = 0; frame < stereo.Frames(); ++frame) {
        // Stays at 1 until the tail, then falls in a straight line to 0 on the last frame, so the
        // effect ends without a click.
        const double fade = std::min(static_cast<double>(stereo.Frames() - 1 - frame) / fadeFrames, 1.0);
        // The sum need not be halved, since Normalise sets the level afterwards.
        mono.Samples.push_back((stereo.Samples[frame * 2] + stereo.Samples[frame * 2 + 1]) * static_cast<float>(fade));
    }
    Normalise(mono, score, EFFECT_LOUDNESS, EFFECT_WINDOW);
    return EncodeWav(mono);
}

std::string BakeTrack(Orchestra& orchestra, const Score& score) {
    Recording loop = orchestra.Play(score, TRACK_TAIL_SECONDS);
    // What rings on past the end is laid over the beginning, so that the loop has no seam.
    const size_t length = std::max<size_t>(std::llround(score.Length * Recording::RATE), 1) * 2;
    // The length is even, so the remainder keeps left on left and right on right. A tail longer
    // than the loop wraps round more than once.
    for (size_t i = length; i < loop.Samples.size(); ++i) loop.Samples[i % length] += loop.Samples[i];
    loop.Samples.resize(length);
    Normalise(loop, score, TRACK_LOUDNESS, length);
    return EncodeOgg(loop);
}

} // namespace

std::vector<BakeJob> SoundBaker::Plan(const BakePaths& paths) const {
    std::vector<BakeJob> jobs;
    for (const std::filesystem::path& file : FindFiles(paths.Source / Kind(), ".score")) {
        const std::vector<Score> scores = ReadScores(file);
        BakeJob& job = jobs.emplace_back(BakeJob{.Sources = {file}});
        for (const Score& score : scores) {
            job.Outputs.push_back(paths.Out / Kind() / (score.Name + (score.IsTrack ? ".ogg" : ".wav")));
        }
        // Captures copies, because the job runs after these locals are gone. Outputs were added in
        // the order of the scores, so one index serves both.
        job.Run = [scores, outputs = job.Outputs] {
            Orchestra orchestra(SOUND_FONT);
            for (size_t i = 0; i < scores.size(); ++i) {
                WriteFile(outputs[i], (scores[i].IsTrack ? BakeTrack : BakeEffect)(orchestra, scores[i]));
            }
        };
    }
    return jobs;
}
