/*
 * Renders a score to stereo samples by driving a FluidSynth synthesizer directly, without an audio
 * device. Play gives each part the channel of its index, turns the notes into one sorted list of
 * events, and then alternates between rendering up to an event and applying it. The synthesizer
 * and its chosen instruments outlive a call, so Play ends by silencing it for the next score.
 */
#include "bake/sounds/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace {

constexpr int BEND_RANGE = 24; // Semitones either way.
constexpr int BEND_CENTER = 8192;
constexpr double BEND_INTERVAL = 0.004;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;

struct Event {
    enum Kind { Off, Bend, On }; // At the same moment they happen in this order.

    // Compares the members in the order they are declared, so Time must stay first and Does second
    // for the sorting to work.
    auto operator<=>(const Event&) const = default;

    double Time;
    Kind Does;
    int Channel;
    int Key;
    int Value;
};

// Each note recentres the wheel, because an earlier glide leaves it bent. The wheel belongs to the
// channel, so a glide also bends other notes sounding there. The order of the pushes does not
// matter, as the list is sorted later.
void AddNote(std::vector<Event>& events, int channel, const Score::Note& note, double length) {
    events.push_back({note.Start, Event::On, channel, note.Key, note.Velocity});
    events.push_back({note.Start + length, Event::Off, channel, note.Key, 0});
    events.push_back({note.Start, Event::Bend, channel, 0, BEND_CENTER});
    for (double time = BEND_INTERVAL; note.Glide != 0 && time < length; time += BEND_INTERVAL) {
        // A glide of 12 semitones is 6 up at half time: 8192 * (1 + 6 / 24) = 10240.
        const double bend = BEND_CENTER * (1 + note.Glide * time / length / BEND_RANGE);
        // The wheel has 14 bits, so a glide beyond the bend range stays at its end.
        events.push_back({note.Start + time, Event::Bend, channel, 0, std::clamp(static_cast<int>(bend), 0, 16383)});
    }
}

std::vector<Event> ListEvents(const Score& score) {
    std::vector<Event> events;
    for (int channel = 0; channel < std::ssize(score.Parts); ++channel) {
        const std::vector<Score::Note>& notes = score.Parts[channel].Notes;
        for (auto note = notes.begin(); note != notes.end(); ++note) {
            // A ringing note must end before its key is struck again, or its end would cut the new one short.
            const auto again = std::ranges::find(note + 1, notes.end(), note->Key, &Score::Note::Key);
            // Leaves a gap of one millisecond: a note at 0 lasting 0.6 s, struck again at 0.5, is
            // cut to 0.499. This relies on a part's notes being listed by start time.
            const double room = again == notes.end() ? note->Length : again->Start - note->Start - 1e-3;
            AddNote(events, channel, *note, std::min(note->Length, room));
        }
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

struct Orchestra::Synthesizer {
    // Declared before Synth so that it is destroyed after it; the synthesizer uses its settings
    // until it is deleted.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> Settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> Synth{nullptr, delete_fluid_synth};
    int Font = FLUID_FAILED;
    /// Samples are unpacked when an instrument is chosen, which is slow, so a channel keeps its own for as long as it
    /// can.
    std::map<int, std::pair<int, int>> Instruments;
};

Orchestra::Orchestra(const std::filesystem::path& soundFont) : synthesizer(std::make_unique<Synthesizer>()) {
    // The library sets up shared tables with its first synthesizer.
    static std::mutex mutex;
    std::scoped_lock lock(mutex);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    synthesizer->Settings.reset(new_fluid_settings());
    fluid_settings_t* settings = synthesizer->Settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", Recording::RATE);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    synthesizer->Synth.reset(new_fluid_synth(settings));
    // The last argument keeps loading from assigning presets to the channels; Play selects them.
    // Font stays FLUID_FAILED when the file is missing, so one check covers both failures.
    if (exists(soundFont)) synthesizer->Font = fluid_synth_sfload(synthesizer->Synth.get(), soundFont.c_str(), 0);
    if (synthesizer->Font == FLUID_FAILED) throw std::runtime_error(soundFont.string() + ": no sound font");
}

Orchestra::~Orchestra() = default;

Recording Orchestra::Play(const Score& score, double tail) {
    fluid_synth_t* synth = synthesizer->Synth.get();
    for (int channel = 0; channel < std::ssize(score.Parts); ++channel) {
        const Score::Part& part = score.Parts[channel];
        const std::pair instrument(part.Bank, part.Program);
        const auto [entry, isNew] = synthesizer->Instruments.try_emplace(channel, instrument);
        // A new entry already holds the instrument; an old one is overwritten and its former value
        // compared. Either way the map ends up with what the channel now plays.
        if (isNew || std::exchange(entry->second, instrument) != instrument) {
            fluid_synth_program_select(synth, channel, synthesizer->Font, part.Bank, part.Program);
        }
        fluid_synth_pitch_wheel_sens(synth, channel, BEND_RANGE);
        // Maps -1, 0 and 1 to 1, 64 and 127.
        fluid_synth_cc(synth, channel, PAN_CONTROL, static_cast<int>(64 + part.Pan * 63));
        fluid_synth_cc(synth, channel, REVERB_CONTROL, static_cast<int>(score.Reverb * 127));
    }

    Recording recording;
    const auto recordUntil = [&](double time) {
        // Counts frames from the absolute time instead of adding up durations, so rounding errors
        // do not build up. Events that fall on the same frame render nothing between them.
        const size_t from = recording.Frames(), to = std::llround(time * Recording::RATE);
        if (to <= from) return;
        recording.Samples.resize(to * 2);
        float* out = &recording.Samples[from * 2];
        // Both channels go into one buffer: left from offset 0, right from offset 1, each with a
        // stride of 2.
        fluid_synth_write_float(synth, static_cast<int>(to - from), out, 0, 2, out, 1, 2);
    };
    const double end = score.Length + tail;
    for (const Event& event : ListEvents(score)) {
        // Events past the end are still applied, but add no sound to the recording.
        recordUntil(std::min(event.Time, end));
        if (event.Does == Event::On) fluid_synth_noteon(synth, event.Channel, event.Key, event.Value);
        if (event.Does == Event::Off) fluid_synth_noteoff(synth, event.Channel, event.Key);
        if (event.Does == Event::Bend) fluid_synth_pitch_bend(synth, event.Channel, event.Value);
    }
    recordUntil(end);

    // Lets the hall fall silent for the next score.
    const size_t kept = recording.Samples.size();
    fluid_synth_all_sounds_off(synth, -1);
    recordUntil(end + 3);
    // The extra three seconds were rendered only to move the synthesizer on, and are cut off
    // again.
    recording.Samples.resize(kept);
    return recording;
}
