/*
 * Declares the builders of the opening scenes, each taking the root node to build under.
 */
#pragma once

class Node;

void BuildSplashScene(Node& root);
void BuildLoginScene(Node& root);
void BuildTitleScene(Node& root);
