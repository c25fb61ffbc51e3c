/*
 * Draws the ant's speech from rows of the continuity table. SetMessageAllByConti is the main path:
 * it looks up the row, translates the text, sets words, icon and emotion, moves the card, plays
 * the tween and sounds a heart. ResetTutorial clears the layer before a step speaks. The resource
 * bar and the level counter are separate parts with their own calls, and OnAwake fetches the tween
 * that some steps also borrow.
 */
#include "flow/tutorial/UI_TutorialAll.h"

#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/tutorial/Tutorial.h"
#include "ui/main/UIPosConverter.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

/// In fractions of the reference screen, from its centre.
Vec2 MessagePlace(int posIndex) {
    switch (posIndex) {
        case 0: return {0, -0.35f};
        case 1: return {0, 0.3f};
        case 2: return {-0.2f, 0.3f};
        // Any other index from the table lands here, so an unknown number still gives a place.
        default: return {0, 0.35f};
    }
}

std::string_view SpriteOf(Enum_ContiIcon icon) {
    switch (icon) {
        case Enum_ContiIcon::None: return {};
        case Enum_ContiIcon::AntLookUp: return "tutorial_ant_eyeup";
        case Enum_ContiIcon::AntLookDown: return "tutorial_ant_eyedown";
        default: return "tutorial_ant_smile";
    }
}

std::string_view SpriteOf(Enum_ContiEmotion emotion) {
    switch (emotion) {
        case Enum_ContiEmotion::None: return {};
        case Enum_ContiEmotion::ExclamationMark: return "tutorial_active";
        case Enum_ContiEmotion::Heart: return "tutorial_ant_heart";
        default: return "tutorial_speechbubble";
    }
}

} // namespace

void UI_TutorialAll::OnAwake() {
    HideMarks();
    UITweenMessage = Owner().Get<TweenPlayer>();
}

void UI_TutorialAll::HideMarks() {
    AntIcon->Owner().SetActive(false);
    AntEmotion->Owner().SetActive(false);
    ActivateLevelUpText(false);
}

void UI_TutorialAll::ResetTutorial(bool isShowLetterBox, bool isShowSkipButton) {
    ActivateAll(true);
    ActiveLetterBox(isShowLetterBox);
    ShowLetterBox(isShowLetterBox);
    ActivateSkipButton(isShowSkipButton);
    SetSkipButtonDesc(LocalLanguageManager::GetLocalString("msg_22"));
    HideMarks();
    SetMessageText({});
    LevelUpText->SetText({});
    ActiveResUI(false);
}

void UI_TutorialAll::SetMessageAllByConti(int contiIndex, std::string_view rewardMsg) {
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_Continuity>(contiIndex);
    // An unknown row is ignored, and the previous message, icon and place stay as they were.
    if (!row) return;
    const std::string& message = LocalLanguageManager::GetLocalString(row->ContiName);
    // Format runs only when there is a value to insert, so an ordinary text is passed on as it
    // stands, braces included.
    if (rewardMsg.empty()) {
        SetMessageText(message, row->DescIcon, row->DescEmotion);
    } else {
        SetMessageText(Format(message, rewardMsg), row->DescIcon, row->DescEmotion);
    }
    SetMessagePos(row->DescPos);
    if (UITweenMessage) UITweenMessage->Play();
    if (row->DescEmotion == Enum_ContiEmotion::Heart) ZQKilnSoundPlayer::Instance->PlaySkillCommon();
}

void UI_TutorialAll::SetMessageText(std::string_view message, Enum_ContiIcon icon, Enum_ContiEmotion emotion) {
    SetMessageText(message);
    SetAntIcon(icon);
    SetAntEmotion(emotion);
}

void UI_TutorialAll::SetMessagePos(int posIndex) {
    const Vec2 screen(UIPosConverter::ScreenFixedWidth, UIPosConverter::ScreenFixedHeight);
    // The fractions scale with the reference size: on 1000 by 2000, index 2 puts the card at
    // (-200, 600).
    MessageBox->SetLocalPosition(Vec3(MessagePlace(posIndex) * screen, 0));
}

void UI_TutorialAll::SetAntIcon(Enum_ContiIcon icon) {
    // The node is switched on for None as well, with an empty sprite name; HideMarks is what
    // switches it off.
    AntIcon->Owner().SetActive(true);
    AntIcon->SetSpriteName(SpriteOf(icon));
}

void UI_TutorialAll::SetAntEmotion(Enum_ContiEmotion emotion) {
    AntEmotion->Owner().SetActive(true);
    AntEmotion->SetSpriteName(SpriteOf(emotion));
}

void UI_TutorialAll::FadeOutMessage() {
    // Starts the tween's way back without waiting; the steps wait for the fade themselves. The
    // text stays in the label.
    if (UITweenMessage) UITweenMessage->Play(false);
}

void UI_TutorialAll::ActiveResUI(bool flag) {
    ResRed_BG->Owner().SetActive(flag);
    ResRed_Fill->Owner().SetActive(flag);
}

void UI_TutorialAll::SetResValue(float value) {
    ResRed_Fill->SetFillAmount(value);
}

void UI_TutorialAll::SetResValue(int nowValue, int maxValue) {
    // The casts keep the fraction, so 3 of 10 fills 0.3 where whole numbers would give 0. A
    // maximum of 0 is replaced by 1 to avoid dividing by zero.
    SetResValue(static_cast<float>(nowValue) / static_cast<float>(maxValue == 0 ? 1 : maxValue));
}

void UI_TutorialAll::SetLevelUpText(int level, std::string_view maxLevel) {
    LevelUpText->SetText(Format("{0}/{1}", level, maxLevel));
}

void UI_TutorialAll::ActivateLevelUpText(bool flag) {
    LevelUpText->Owner().SetActive(flag);
}

void UI_TutorialAll::OnClickSkipButton() {
    Tutorial::Instance->Skip();
}
