#pragma once



class Intro_Environment;
class Node;
class UI_TutorialAll;

/// The template of the ant, the seed and the sprouts.
void BuildIntro(Node& root);
Intro_Environment& BuildSoilPatch(Node& node);
void BuildStork(Node& node);

UI_TutorialAll& BuildTutorialInterface(Node& node);
/// The seed step's own layer, whose skip button hurries the seed along.
void BuildSeedStepInterface(Node& step);
