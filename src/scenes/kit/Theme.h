#pragma once

#include "engine/core/Math.h"

/// The interface's colours.
struct Theme {
    static inline const Color INK = Rgb(0x5A4636);
    static inline const Color SOFT_INK = Rgb(0x826C58);
    static inline const Color WHITE = Rgb(0xFFFFFF);
    static inline const Color CREAM = Rgb(0xFFF8EA);
    static inline const Color EDGE = Rgb(0xE5D3B3);
    static inline const Color LEAF = Rgb(0x3F8F57);
    static inline const Color RED = Rgb(0xF0605D);
    static inline const Color YELLOW = Rgb(0xF7C548);
    static inline const Color GREEN = Rgb(0x62C370);
    static inline const Color STARLIGHT = Rgb(0x9C8CF5);
    static inline const Color GEM = Rgb(0x4FD0E8);
    static inline const Color SKY = Rgb(0xCDEBFB);
    /// Behind a modal, and behind text that floats over the garden.
    static inline const Color DIM = Rgb(0x1B2238, 0.55f);
};

/// How a label is set. The outline is in the ink's brown.
struct TextStyle {
    TextStyle Sized(float size) const { return {size, Ink, Outline * size / Size, Weight}; }
    TextStyle In(Color ink) const { return {Size, ink, Outline, Weight}; }

    float Size;
    Color Ink;
    float Outline = 0;
    float Weight = 0.018f;
};

struct Style {
    // On cards and rows.
    static inline const TextStyle TITLE{48, Theme::INK};
    static inline const TextStyle HEADING{38, Theme::INK};
    static inline const TextStyle BODY{32, Theme::INK, 0, 0.007f};
    static inline const TextStyle NOTE{28, Theme::SOFT_INK, 0, 0.007f};
    static inline const TextStyle VALUE{32, Theme::LEAF};

    // White and outlined: on buttons, on ribbons and over the garden.
    static inline const TextStyle BUTTON{36, Theme::WHITE, 3};
    static inline const TextStyle GARDEN{32, Theme::WHITE, 3.5f};
    static inline const TextStyle BANNER{52, Theme::WHITE, 5};
};
