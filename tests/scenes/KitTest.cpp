/*
 * Checks that labels made with a text key change with the selected language, even one that is
 * hidden during the change.
 */
#include "scenes/kit/Kit.h"

#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/EngineTest.h"

namespace {

using KitTest = EngineTest;

TEST_F(KitTest, KeyedLabelsFollowTheLanguageWhetherShownOrHidden) {
    TableDataManager::LoadTexts({{"LanguagePack", "tree;나무;Tree;;;;;;"}});
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::US;
    Canvas& layer = Canvas::Create("Layer", 0);
    const Element shown = Kit::Pill(layer, "Shown", At::Size(300, 96)).Key("tree");
    const Element hidden = Kit::Text(layer, At::Size(300, 96)).Key("tree").Hidden();
    EXPECT_EQ(shown.Get<Label>().Text(), "Tree");

    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::KR;
    RunFrames(2);
    // No frame runs between showing the label and reading it, so it must hold the new text by now.
    hidden->SetActive(true);
    EXPECT_EQ(shown.Get<Label>().Text(), "나무");
    EXPECT_EQ(hidden.Get<Label>().Text(), "나무");
    // Language and texts are static and would leak into later tests.
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::US;
    TableDataManager::Clear();
}

} // namespace
