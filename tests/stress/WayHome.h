#pragma once

class Phone;

/// Whether the garden is on screen with its tutorial unfinished.
bool IsInTutorial();

/// From wherever the game is, does what a sensible player would to get into the garden, and taps it. True when that
/// pays; false when it cannot be done or the game has quit.
bool ReachGardenAndTap(Phone& phone);
