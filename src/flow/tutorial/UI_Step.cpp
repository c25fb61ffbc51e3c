/*
 * Fills the labels of small single-step panels with localised text. Each panel's OnAwake runs the
 * base version first for the skip label and then writes its goal; the counting panels read their
 * maximum before that first update. A click on skip asks the tutorial to skip, except on the seed
 * panel, where it hurries the step.
 */
#include "flow/tutorial/UI_Step.h"

#include "data/tables/CommonConfig.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "flow/tutorial/Tutorial.h"

namespace {

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

std::string Replace(std::string text, std::string_view mark, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the mark is not
    // replaced again and the loop ends. The mark must not be empty.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace

void UI_Step::OnAwake() {
    SkipDescription->SetText(Text("msg_22"));
}

void UI_Step::OnClickSkip() {
    Tutorial::Instance->Skip();
}

void UI_Clicker1Step::OnAwake() {
    UI_Step::OnAwake();
    Message->SetText(Text("tutorial_1"));
}

void UI_Clicker1Step::OnClickSkip() {
    SkipButton->SetActive(false);
    Tutorial::Instance->ForceProgressSkip();
}

void UI_Clicker2Step::OnAwake() {
    UI_Step::OnAwake();
    MaxTap = CommonConfig::GetValue<int>(TableEnum_CommonConfig::TutorialMaxTap);
    UpdateTapCount(0);
}

void UI_Clicker2Step::UpdateTapCount(int count) {
    Message->SetText(Format(Text("tutorial_2"), count, MaxTap));
}

void UI_TreeLevelUpStep::OnAwake() {
    UI_Step::OnAwake();
    MaxLevel = CommonConfig::GetValue(TableEnum_CommonConfig::TutorialMaxTreeLevel);
    UpdateTreeLevel(1);
}

void UI_TreeLevelUpStep::UpdateTreeLevel(int level) {
    // With a MaxLevel of "05" and level 2, a text "{level}/{max}" becomes "2/05".
    Message->SetText(Replace(Replace(Text("tutorial_3"), "{max}", MaxLevel), "{level}", std::to_string(level)));
}

void UI_PlantProductionStep::OnAwake() {
    UI_Step::OnAwake();
    UpdateMessage(Text("tutorial_4"));
}

void UI_PlantProductionStep::UpdateMessage(std::string_view msg) {
    Message->SetText(msg);
}

void UI_FriendProductionStep::OnAwake() {
    UI_Step::OnAwake();
    UpdateDescription(Text("tutorial_6"));
}

void UI_FriendProductionStep::UpdateDescription(std::string_view msg) {
    Description->SetText(msg);
}
