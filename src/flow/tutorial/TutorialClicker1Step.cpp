/*
 * Turns taps into growth with two cooperating parts. Step tells the story and waits, while
 * UpdateStep counts taps and lets Grow raise the level; they meet in the flags CanClick,
 * LevelUp3Flag and IsCompleteBloomSprout. The real tree is begun in OnStart and awaited once the
 * bloom is over. ForceProgressSkip feeds automatic taps into the same counting path.
 */
#include "flow/tutorial/TutorialClicker1Step.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/input/ZQUserInput.h"
#include "flow/tutorial/IntroSequence.h"
#include "flow/tutorial/Tutorial.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "world/effects/EffectManager.h"
#include "world/units/UnitCreator.h"

namespace {

constexpr float AUTO_CLICK_SECONDS = 0.12f;

} // namespace

void TutorialClicker1Step::OnStart() {
    UnitCreator::Instance->NewCreateSkyvine();
}

Routine TutorialClicker1Step::Step(Handle<UI_TutorialAll> UITutorial, Callback callback) {
    ZQUserInput::Instance->SetInputMode(eInputMode::Blocked);
    SetUIMode(eUIMode::AllHide);
    UITutorialsAll = UITutorial;
    UITutorial->ResetTutorial(false, false);
    UITween = UITutorial->UITweenMessage;
    co_await Say(1, 3);
    UITutorial->FadeOutMessage();
    co_await Seconds(1);

    UITutorial->SetMessageAllByConti(2);
    CanClick = true;
    // No wait lies between CanClick and this line, so UpdateStep and WantedTouch find Intro set
    // whenever CanClick is true.
    Intro = Tutorial::Instance->GetIntroSequence();
    Intro->StartSeedClickerAnimation();
    while (!IsCompleteBloomSprout) {
        if (std::exchange(LevelUp3Flag, false)) UITutorial->SetMessageAllByConti(3);
        co_await NextFrame();
    }
    if (UITween) UITween->Play(false);
    co_await Seconds(FADE_SECONDS);

    Tutorial::Instance->DestroyIntroSequence();
    co_await UnitCreator::Instance->FinishCreateSkyvine();
    co_await Say(4, 3);
    co_await Say(5, 2);
    co_await FadeOut();
    Log::Info("after UITutorialsAll.FadeOutMessage() and WFS 0.5f");

    if (IsForceProgress) {
        // The callback becomes the answer to a declined question, so the step ends through it when
        // the player refuses to skip.
        Tutorial::Instance->Skip(std::move(callback));
    } else {
        callback();
    }
}

void TutorialClicker1Step::UpdateStep() {
    if (!CanClick || !(Input::PointerPressed() || ForceProgressAutoClick)) return;
    ForceProgressAutoClick = false;

    const std::array counts{SeedClickCount, SproutClickCount1, SproutClickCount2, SproutClickCount3, SproutClickCount4};
    // The count runs on across levels and is compared for equality: with the defaults, tap 3
    // brings level 1, tap 6 level 2 and tap 15 level 5. Grow then stops the taps before the index
    // leaves the array.
    if (++CurrentClickCount == counts[SproutLevel]) Grow();
    Intro->DoPop(SproutLevel);
    EffectManager::Instance->Play_IntoGrowUp(Intro->SeedSequence->Owner().Position());
}

void TutorialClicker1Step::Grow() {
    ++SproutLevel;
    if (SproutLevel == 3) LevelUp3Flag = true;
    if (SproutLevel == IntroSequence::TREE_LEVEL) {
        CanClick = false;
        IsCompleteBloomSprout = true;
    }
    Intro->SetBloomSprout(SproutLevel);
    EffectManager::Instance->Play_StarExplode(Intro->SeedSequence->Owner().Position());
}

std::optional<Vec2> TutorialClicker1Step::WantedTouch() const {
    if (!CanClick) return {};
    const Vec3 seed = Camera::Main->WorldToScreenPoint(Intro->SeedSequence->Owner().Position());
    return Canvas::FromScreen(seed) + Vec2(48, 88);
}

Routine TutorialClicker1Step::ForceProgressSkip() {
    IsForceProgress = true;
    // Clearing the handle keeps Step from playing its fade on a hidden layer.
    if (std::exchange(UITween, nullptr)) UITutorialsAll->ActivateAll(false);
    while (!IsCompleteBloomSprout) {
        ForceProgressAutoClick = true;
        co_await Seconds(AUTO_CLICK_SECONDS);
    }
}
