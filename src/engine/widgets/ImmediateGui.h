#pragma once

#include <span>
#include <string>

/// Controls for developers, drawn over everything for as long as a frame hook keeps asking for them. Each has a node
/// named after its caption without white space, which keeps its touches from the game and lets scripts find it.
class ImmediateGui {
public:
    /// In the screen's pixels from its top left: those of the resolution, whatever the window's size.
    struct Area {
        float Left, Top, Width, Height;
    };

    /// True in the frame in which it is clicked.
    static bool Button(Area area, const std::string& caption);
    static void Label(Area area, const std::string& text);
    /// Text from the top left of a dark box, which lets touches through.
    static void Box(Area area, const std::string& text);
    /// These give the value back, changed or not.
    static float Slider(Area area, float value, float min, float max);
    static int SelectionRow(Area area, int selected, std::span<const std::string> captions);
};
