/*
 * Turns the tracks of a recipe's clips into evenly timed poses for the pieces they name.
 * BuildClips lists the pieces with their paths, and BuildClip lays out the sample times before any
 * track is read, since tracks are sampled at those times. AddTrack reads a track's curves and adds
 * their values to the offsets of each matching piece. Once all tracks are summed, MotionOf applies
 * the offsets to the rest pose.
 */
#include "bake/models/Clips.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <map>
#include <stdexcept>

#include "bake/models/Curves.h"

namespace {

constexpr float SAMPLES_A_SECOND = 30;
constexpr int FEWEST_STEPS = 16;

enum Property { MOVE, TURN, SCALE, PROPERTY_COUNT };

/// An offset by the share of the clip that has passed.
using Curve = std::function<glm::vec3(float)>;
/// The summed offsets of one piece at each sample; empty for a property that no track touches.
using Offsets = std::array<std::vector<glm::vec3>, PROPERTY_COUNT>;

struct Target {
    std::string Path;
    const BuiltNode* Rest;
};

// The root's path is empty and a hand's might be "/Body/ArmL/Hand". Pieces are listed parent
// first, in the order of BuiltNode::Walk, so an index into `targets` serves as
// NodeMotion::NodeIndex; the two orders must stay the same.
void ListTargets(const BuiltNode& piece, const std::string& path, std::vector<Target>& targets) {
    targets.push_back({path, &piece});
    for (const BuiltNode& child : piece.Children) ListTargets(child, path + "/" + child.Name, targets);
}

/// A name also stands for both pieces of a mirrored pair.
bool Matches(const Target& target, const std::string& name) {
    // Without flags, fnmatch lets * run across slashes, so "Arm" finds "/Body/ArmL" at any depth.
    // The whole path must match, which leaves out the pieces below the arm.
    return std::ranges::any_of(std::array{"", "L", "R"}, [&](const char* side) {
        return fnmatch(("*/" + name + side).c_str(), target.Path.c_str(), 0) == 0;
    });
}

/// Keys of [seconds, x, y, z] or [seconds, all three], joined by a curve that never overshoots them.
Curve ReadKeys(Fields& track, const char* key, float seconds, float rest) {
    std::vector<float> times;
    std::vector<glm::vec3> values;
    for (const RecipeJson* item : track.Items(key)) {
        const std::vector<float> row = track.Names().Numbers(*item);
        if ((row.size() != 2 && row.size() != 4) || (!times.empty() && row[0] <= times.back())) {
            throw std::runtime_error(fmt::format("\"{}\" needs [seconds, x, y, z] in rising time", key));
        }
        times.push_back(row[0]);
        // Keys give absolute values but curves give offsets, so the rest value is taken off: a
        // scale key of 1.2 with rest 1 becomes 0.2 on each axis.
        values.push_back((row.size() == 2 ? glm::vec3(row[1]) : glm::vec3(row[1], row[2], row[3])) - rest);
    }
    if (times.empty()) throw std::runtime_error(fmt::format("\"{}\" has no keys", key));
    const bool linear = track.Flag("linear");
    // The slope at a key is the harmonic mean of the slopes on either side, so 1 and 3 give 1.5.
    // It is zero at the first and last key and wherever the direction changes, which is what
    // prevents overshoot.
    const auto slopeAt = [=](size_t i) {
        glm::vec3 slope(0);
        if (i == 0 || i + 1 == times.size()) return slope;
        const glm::vec3 in = (values[i] - values[i - 1]) / (times[i] - times[i - 1]);
        const glm::vec3 out = (values[i + 1] - values[i]) / (times[i + 1] - times[i]);
        for (int axis = 0; axis < 3; ++axis) {
            if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
        }
        return slope;
    };
    return [=](float share) {
        // Shares outside 0 to 1 wrap round, so 1.25 reads at 0.25 and -0.25 at 0.75. Exactly 1 is
        // left alone, or the last sample of a clip would jump back to the first key.
        const float time = (share > 1 || share < 0 ? glm::fract(share) : share) * seconds;
        const size_t next = std::ranges::upper_bound(times, time) - times.begin();
        // Before the first key and from the last one on, the nearest key's value is held.
        if (next == 0 || next == times.size()) return next == 0 ? values.front() : values.back();
        const float span = times[next] - times[next - 1], s = (time - times[next - 1]) / span;
        if (linear) return glm::mix(values[next - 1], values[next], s);
        // A cubic Hermite curve: the first term eases between the two keys, and the second bends
        // it to the slopes at both ends. The slopes are per second, hence the factor `span`.
        return glm::mix(values[next - 1], values[next], s * s * (3 - 2 * s)) +
               (slopeAt(next - 1) * (1 - s) - slopeAt(next) * s) * (s * (1 - s) * span);
    };
}

std::vector<std::pair<Property, Curve>> ReadCurves(Fields& track, float seconds) {
    struct Wave {
        const char* Key;
        Property Moves;
        float (*Shape)(float);
    };
    static constexpr auto SINE = [](float x) { return std::sin(FULL_TURN * x); };
    static constexpr auto ARCH = [](float x) { return std::abs(std::sin(FULL_TURN * x / 2)); };
    static constexpr auto STEADY = [](float) { return 1.0f; };
    // Each shape takes the number of cycles passed. SINE swings both ways once a cycle, ARCH rises
    // and falls once without going negative, and "spin" keeps growing: 360 degrees at 1.5 cycles
    // is 540.
    static constexpr Wave WAVES[] = {{"bob", MOVE, SINE},
                                     {"swing", TURN, SINE},
                                     {"pulse", SCALE, SINE},
                                     {"hop", MOVE, ARCH},
                                     {"lean", TURN, STEADY},
                                     {"offset", MOVE, STEADY},
                                     {"spin", TURN, [](float x) { return x; }}};

    std::vector<std::pair<Property, Curve>> curves;
    for (const Wave& wave : WAVES) {
        if (!track.Has(wave.Key)) continue;
        const glm::vec3 size = track.Vector(wave.Key, {});
        curves.emplace_back(wave.Moves, [=](float x) { return size * wave.Shape(x); });
    }
    if (track.Has("move")) curves.emplace_back(MOVE, ReadKeys(track, "move", seconds, 0));
    if (track.Has("turn")) curves.emplace_back(TURN, ReadKeys(track, "turn", seconds, 0));
    if (track.Has("scale")) curves.emplace_back(SCALE, ReadKeys(track, "scale", seconds, 1));
    return curves;
}

void AddTrack(Fields track, const BuiltClip& clip, const std::vector<Target>& targets, std::map<size_t, Offsets>& all) {
    // How an offset looks on the other side of x = 0: moves flip in x, turns flip about y and z,
    // and scale stays. This has to agree with BuiltNode::MirrorContents.
    constexpr glm::vec3 MIRRORED[PROPERTY_COUNT] = {{-1, 1, 1}, {1, -1, -1}, {1, 1, 1}};
    const std::string name = track.Text("piece");
    const auto curves = ReadCurves(track, clip.Times.back());
    const float cycles = track.Number("cycles", 1), phase = track.Number("phase", 0), lag = track.Number("lag", 0);
    const bool alternate = track.Flag("alternate"), optional = track.Flag("optional");
    track.RejectUnread();

    int found = 0;
    for (size_t index = 1; index < targets.size(); ++index) {
        if (!Matches(targets[index], name)) continue;
        const bool left = targets[index].Rest->Mirrored;
        // With a lag of 0.1 the third match starts 0.2 cycles late; if it is also a left piece and
        // the track alternates, it starts at -0.2 + 0.5 = 0.3.
        const float start = phase + (left && alternate ? 0.5f : 0) - lag * static_cast<float>(found++);
        for (const auto& [property, curve] : curves) {
            std::vector<glm::vec3>& offsets = all[index][property];
            // Only the first track on this property fills in zeros; later ones find the list at
            // full size and add to it.
            offsets.resize(clip.Times.size(), glm::vec3(0));
            for (size_t i = 0; i < offsets.size(); ++i) {
                const glm::vec3 offset = curve(clip.Times[i] / clip.Times.back() * cycles + start);
                offsets[i] += left ? offset * MIRRORED[property] : offset;
            }
        }
    }
    if (found == 0 && !optional) throw std::runtime_error(fmt::format("no piece is named \"{}\"", name));
}

NodeMotion MotionOf(size_t index, const BuiltNode& rest, const Offsets& offsets) {
    NodeMotion motion{index};
    for (const glm::vec3 move : offsets[MOVE]) motion.Positions.push_back(rest.Position + move);
    // The offset is multiplied on the left, so it turns the piece about its parent's axes rather
    // than its own rested ones. Summed turns are added as degrees before they become a rotation.
    for (const glm::vec3 turn : offsets[TURN]) motion.Rotations.push_back(glm::normalize(TurnOf(turn) * rest.Rotation));
    for (const glm::vec3 growth : offsets[SCALE]) motion.Scales.push_back(1.0f + growth);
    return motion;
}

BuiltClip BuildClip(const std::string& name, Fields source, const std::vector<Target>& targets) {
    const float seconds = source.Number("seconds", 1);
    if (seconds <= 0) throw std::runtime_error("\"seconds\" must be positive");
    BuiltClip clip{name, source.Flag("loop")};
    // Two seconds give 60 steps and 61 times, as both ends are included. A clip of 0.2 seconds
    // would get 6 steps and is raised to 16.
    const int steps = std::max(FEWEST_STEPS, static_cast<int>(std::round(seconds * SAMPLES_A_SECOND)));
    for (int i = 0; i <= steps; ++i) clip.Times.push_back(seconds * Share(i, steps));
    for (const RecipeJson* event : source.Items("events")) {
        clip.Events.emplace_back(source.Names().Number(event->at(0)), event->at(1).get<std::string>());
    }
    std::map<size_t, Offsets> offsets;
    for (const RecipeJson* track : source.Items("tracks")) AddTrack({*track, source.Names()}, clip, targets, offsets);
    // Reached when each track is optional and matches nothing, or has no curves.
    if (offsets.empty()) throw std::runtime_error("nothing moves");
    source.RejectUnread();
    // The map is sorted by index, so motions come out in the order of the pieces.
    for (const auto& [index, own] : offsets) clip.Motions.push_back(MotionOf(index, *targets[index].Rest, own));
    return clip;
}

} // namespace

std::vector<BuiltClip> BuildClips(const RecipeJson& clips, const BuiltNode& root, Scope& scope) {
    std::vector<Target> targets;
    ListTargets(root, "", targets);
    std::vector<BuiltClip> built;
    for (const auto& [name, source] : clips.items()) {
        try {
            built.push_back(BuildClip(name, Fields(source, scope), targets));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("clip {}: {}", name, error.what()));
        }
    }
    return built;
}
