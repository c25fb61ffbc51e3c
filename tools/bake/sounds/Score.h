#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One sound of a score file, as docs/sounds.md describes them. Times are in seconds.
struct Score {
    struct Note {
        double Start = 0;
        double Length = 0;
        int Key = 60;
        int Glide = 0; ///< Semitones by which the pitch slides over the note's length.
        int Velocity = 80;
    };

    struct Part {
        int Bank = 0;
        int Program = 0;
        double Pan = 0; ///< From -1, left, to 1.
        std::vector<Note> Notes;
    };

    std::string Name;
    /// A track loops and is stereo; an effect plays once and is mono.
    bool IsTrack = false;
    double Length = 0;
    double Tail = 0.8;   ///< How long an effect may ring on after its last note.
    double Level = 0;    ///< Decibels above the common loudness.
    double Reverb = 0.3; ///< From 0 to 1.
    std::vector<Part> Parts;
};

/// Throws, naming the file and the line, at anything it does not understand and at a bar of the wrong length.
std::vector<Score> ReadScores(const std::filesystem::path& file);
