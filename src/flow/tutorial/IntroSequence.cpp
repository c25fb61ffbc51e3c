/*
 * Drives the opening from two sides: events of the ant's animation come in through its components
 * and are passed on to `IntroSequence`, while taps reach the seed or a sprout through `DoPop`.
 * `ShowOnly` sets which of them is visible for a level.
 */
#include "flow/tutorial/IntroSequence.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "flow/tutorial/Intro_Environment.h"
#include "world/environment/EnvironmentManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

void Pop(Animator& animator) {
    animator.SetTrigger("On");
    ZQKilnSoundPlayer::Instance->PlayBloomUp();
}

} // namespace

void AntAnimationSequence::OnSeedDropped() {
    SequenceAll->OnSeedDropped();
}

void Intro_Ant::OnSeedDropped_Sound() {
    ZQKilnSoundPlayer::Instance->PlayCreateFlower();
}

void Intro_Ant::OnCompleteAni() {
    SequenceAll->OnCompleteMoveAndPutSeed();
}

void Intro_Seed::OnAwake() {
    SeedAni = Owner().Get<Animator>();
}

void Intro_Seed::DoPop() {
    // Taps do nothing until `CanAni` is set, which `StartSeedClickerAnimation` does after the
    // planting.
    if (CanAni) Pop(*SeedAni);
}

void Intro_Sprout::OnAwake() {
    SproutAni = Owner().Get<Animator>();
}

void Intro_Sprout::DoPop() {
    if (CanAni && Input::PointerPressed()) Pop(*SproutAni);
}

void Intro_Sprout::SetBloomSprout() {
    SproutAni->SetBool("Bloom", true);
    // A sprout that has bloomed no longer answers taps.
    CanAni = false;
}

void IntroSequence::StartMoveAndPutSeedAnimation() {
    AntSequence->Owner().SetActive(true);
    EnvironmentManager::Instance->ActiveIntroBaseGround(true);
    // `TREE_LEVEL` matches neither the seed nor a sprout, so this hides them all until the seed
    // drops.
    ShowOnly(TREE_LEVEL);
    CompleteMoveAndPutSeed = false;
}

void IntroSequence::OnSeedDropped() {
    SeedSequence->Owner().SetActive(true);
    EnvironmentManager::Instance->IntroBaseGround->RemoveCover();
}

void IntroSequence::OnCompleteMoveAndPutSeed() {
    AntSequence->Owner().SetActive(false);
    ShowOnly(0);
    CompleteMoveAndPutSeed = true;
}

void IntroSequence::StartSeedClickerAnimation() {
    // Brings the scene to its planted state even if the ant's animation has not reached its end:
    // ant hidden, seed shown, flag set.
    OnCompleteMoveAndPutSeed();
    SeedSequence->CanAni = true;
}

void IntroSequence::SetBloomSprout(int level) {
    if (level < 0 || level > TREE_LEVEL) return;
    ShowOnly(level);
    if (level == TREE_LEVEL) {
        ZQKilnSoundPlayer::Instance->PlayOnGradeUp();
    } else {
        ZQKilnSoundPlayer::Instance->PlayLevelCapComplete();
    }
}

void IntroSequence::DoPop(int level) {
    if (level == 0) SeedSequence->DoPop();
    // Levels 1 to 4 use indexes 0 to 3, so level 2 pops `SproutSequence2`.
    if (level > 0 && level < TREE_LEVEL) Sprouts()[level - 1]->DoPop();
}

std::array<Handle<Intro_Sprout>, 4> IntroSequence::Sprouts() const {
    return {SproutSequence1, SproutSequence2, SproutSequence3, SproutSequence4};
}

void IntroSequence::ShowOnly(int level) {
    SeedSequence->Owner().SetActive(level == 0);
    // Counting starts at 1 because 0 is the seed. All four handles must be assigned, since each is
    // dereferenced at every level.
    for (int stage = 1; const auto& sprout : Sprouts()) sprout->Owner().SetActive(stage++ == level);
}
