#pragma once

#include <array>

#include "engine/scene/Node.h"

class Animator;
class IntroSequence;

/// Passes the seed-drop event of the ant's animation on.
class AntAnimationSequence : public Component {
public:
    void OnSeedDropped();

    Handle<IntroSequence> SequenceAll;
};

/// Receives all three events of the ant's animation, which plays whenever the ant is shown.
class Intro_Ant : public AntAnimationSequence {
public:
    void OnSeedDropped_Sound();
    void OnCompleteAni();
};

class Intro_Seed : public Component {
public:
    void DoPop();
    void SetStartAnimation() { CanAni = true; }

    Handle<Animator> SeedAni;
    bool CanAni = false;

    void OnAwake() override;
};

class Intro_Sprout : public Component {
public:
    /// Answers only a real press, not an automatic click.
    void DoPop();
    void SetBloomSprout();

    Handle<IntroSequence> SequenceAll;
    Handle<Animator> SproutAni;
    bool CanAni = true;

    void OnAwake() override;
};

/// The opening scene on the soil patch: an ant plants a seed, and taps grow it. Level 0 is the seed, 1 to 4 are the
/// sprouts, and at `TREE_LEVEL` nothing is left of it.
class IntroSequence : public Component {
public:
    static constexpr int TREE_LEVEL = 5;

    void StartMoveAndPutSeedAnimation();
    void StartSeedClickerAnimation();
    bool IsCompleteMoveAndPutSeed() const { return CompleteMoveAndPutSeed; }
    /// Shows that level alone. Like `DoPop`, it ignores a level that does not exist.
    void SetBloomSprout(int level);
    void DoPop(int level);

    void OnSeedDropped();
    void OnCompleteMoveAndPutSeed();

    Handle<Intro_Ant> AntSequence;
    Handle<Intro_Seed> SeedSequence;
    Handle<Intro_Sprout> SproutSequence1;
    Handle<Intro_Sprout> SproutSequence2;
    Handle<Intro_Sprout> SproutSequence3;
    Handle<Intro_Sprout> SproutSequence4;
    bool CompleteMoveAndPutSeed = false;

private:
    std::array<Handle<Intro_Sprout>, 4> Sprouts() const;
    void ShowOnly(int level);
};
