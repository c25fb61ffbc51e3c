/*
 * Steers the pointing hand once per late frame: it follows the spot that the running tutorial step
 * wants touched, and fades out while there is none.
 */
#include "flow/tutorial/UI_TutorialFinger.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"
#include "flow/tutorial/Tutorial.h"
#include "flow/tutorial/TutorialStep.h"

namespace {

// Alpha per second, so a full fade takes a fifth of a second.
constexpr float FADE_SPEED = 5;
constexpr float GLIDE_SPEED = 9;
/// Below this height the hand would leave the screen, so it comes from above.
constexpr float LOWEST_UPRIGHT = -320;

} // namespace

void UI_TutorialFinger::OnLateFrame() {
    if (const TutorialStep* step = Tutorial::Instance->CurrentStep) {
        if (const std::optional<Vec2> spot = step->WantedTouch()) return PointAt(*spot);
    }
    Hand->Alpha = Clamp01(Hand->Alpha - FADE_SPEED * Time::UnscaledDelta());
}

void UI_TutorialFinger::PointAt(Vec2 spot) {
    // A hand that has faded out completely gets a share of 1 and appears right at the spot; one
    // still visible glides there from where it is.
    const float share = Hand->Alpha > 0 ? Clamp01(GLIDE_SPEED * Time::UnscaledDelta()) : 1;
    const Quat turn = Euler(0, 0, spot.y < LOWEST_UPRIGHT ? 165 : 35);
    Node& hand = Hand->Owner();
    hand.SetLocalPosition(Lerp(hand.LocalPosition(), Vec3(spot, 0), share));
    hand.SetLocalRotation(glm::slerp(hand.LocalRotation(), turn, share));
    Hand->Alpha = Clamp01(Hand->Alpha + FADE_SPEED * Time::UnscaledDelta());
}

void UI_TutorialFinger::OnDisable() {
    if (Hand) Hand->Alpha = 0;
}
