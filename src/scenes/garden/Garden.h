#pragma once

class Node;

// The parts of `BuildGarden`. Each fills the node it is given.

/// Land and sea, with everything that touches, falls or walks on them: surfaces, picking plane, navigation, patrols.
void BuildIsland(Node& area);
/// Sky, sun and world clock, with the weather and what shows only by day or by night.
void BuildEnvironment(Node& area);
void BuildEffects(Node& area);
