#pragma once

class Node;
class ZQPiano;

// Each stage is built on a node that already stands at its place on the island.

/// Lets the back key, while `node` is active, take the player back to the garden as the menu's garden button does.
void AddWayBackToGarden(Node& node);

/// The piano, facing -z, with its keys and caption.
ZQPiano& BuildPianoStage(Node& stage);
/// The jetty along +z, the penguin at its end and the scenery of the flight, which runs along the world's +x.
void BuildPenguinStage(Node& stage);
