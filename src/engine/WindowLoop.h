#pragma once

class Display;

/// Runs the engine in real time in an open display: feeds it the window's events and paces its frames. Minimising
/// pauses the game, and then nothing runs until the window is back. Returns when the game quits, the window is closed,
/// or SIGINT or SIGTERM arrives.
void RunWindowLoop(Display& display);
