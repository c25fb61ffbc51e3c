// The shop inside the whole game, with the shipped tables.

#include "data/common/ClientVersionValue.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/tech/TechManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "flow/camera/ZQCameraClicker.h"
#include "scenes/interface/Shop.h"
#include "ui/WholeGameTest.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/lists/shop/UI_Contents.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/lists/shop/UI_IC_CollectableObject.h"
#include "ui/lists/shop/UI_IC_Flower.h"
#include "ui/lists/shop/UI_IC_ShopItem.h"
#include "ui/lists/shop/UI_TechReq.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/panels/UnitStatBoard.h"
#include "ui/main/panels/UnitStatPanel.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/units/IGShopUnit.h"

namespace {

using testing::ElementsAre;
using Page = ShopPanel::eContentType;
// Opens the shop's pages, presses their buttons by direct calls or by Play scripts, and then reads
// the labels, balances, unit records and previews that result. A test usually meets a requirement
// first, by growing the tree or setting a balance, then opens a page and lets time pass where the
// result needs frames. Several tests change a loaded table row through Row beforehand, to force a
// limit or a failure.
constexpr double PLENTY = 1e12;
// The scripts spell these ids out in node names, Plant101 for DAISY and Friend1200 for RABBIT, so
// a changed id must be changed there too.
constexpr int DAISY = 101, TULIP = 102, PALM = 114, RABBIT = 1200;
constexpr int FRUIT = 1, HOLD_TAP = 8, HOLD_TAP_VIDEO = 9, GEM_BOX = 10;

class ShopTest : public WholeGameTest {
protected:
    // The id must be on the page, since the result of the lookup is used unchecked. An item of
    // another class makes the cast to a reference throw std::bad_cast.
    template <class Item>
    static Item& Find(Page page, int id) {
        return dynamic_cast<Item&>(**ShopPanel::Instance->Page(page).Items.Find(id));
    }
    static UI_IC_Flower& Plant(int id) { return Find<UI_IC_Flower>(Page::Plants, id); }
    static UI_IC_CollectableObject& Friend(int id) { return Find<UI_IC_CollectableObject>(Page::Friends, id); }
    static UI_IC_ShopItem& Goods(int id) { return Find<UI_IC_ShopItem>(Page::Shop, id); }
    // Brings the item's row into view and then runs a little time, because a row that was out of
    // view catches up only after it has scrolled in.
    void ScrollTo(const UI_ItemContainer& item) {
        item.Owner().GetInParents<ScrollView>()->Reveal(*item.UI_Widget);
        phone->Wait(0.2);
    }

    // Raises unit 1 to the level that the row asks for in ReqValue1. Nothing happens if it is
    // already that high.
    void GrowTreeFor(const auto& row) { RaiseTo(1, row.ReqValue1); }
    static bool Wears(const Node& preview, std::string_view material) {
        return preview.GetInChildren<MeshRenderer>()->SharedMaterial() == Materials::Find(material);
    }
};

// Takes one plant from locked, through unlocked but too dear, to bought and on to the end of a
// step of 25 levels. Two previews are followed on the way: the one in the list row and the one
// that stands in the garden until the plant is bought.
TEST_F(ShopTest, APlantGoesFromLockedToLevelledAndItsPreviewsFollow) {
    const auto& row = Row<TableHeader_PlantsInfo>(DAISY);
    UI_IC_Flower& daisy = Plant(DAISY);
    const UI_IC_Button& button = *daisy.RightSideButton;
    Open(eUIMode::ShopPlant);
    ASSERT_TRUE(daisy.TemporaryShopUnit);
    // Kept as a Handle, which turns false once the node is gone; that is how the test sees below
    // that the purchase removed the preview.
    const Handle<Node> inGarden = daisy.TemporaryShopUnit;
    const Node& inRow = daisy.Unit->Owner();
    EXPECT_TRUE(Wears(inRow, Materials::BLACK) && Wears(*inGarden, Materials::BLACK));
    EXPECT_EQ(daisy.FGShade_Lock_ButtonValue->Text(), std::to_string(row.ReqValue1));
    EXPECT_EQ(daisy.ReqTech[0]->Sprite->SpriteName(), "icon_friends_x");
    EXPECT_FALSE(daisy.ReqTech[1]->Owner().IsActive());
    EXPECT_EQ(ShopPanel::GetContentNotifyCount(Page::Plants), 0);

    // With half the price in hand the button must fill to 0.5, and the click must leave the plant
    // unbought.
    SetRed(row.ReqResNumber1 / 2);
    GrowTreeFor(row);
    daisy.OnClickButton();
    EXPECT_EQ(daisy.NowTechState(), eTechState::LackedResource);
    EXPECT_TRUE(Wears(inRow, Materials::RED) && Wears(*inGarden, Materials::RED));
    EXPECT_FLOAT_EQ(button.ReqResTypeImage_Fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(button.ButtonBGUnlock->Alpha, 0.6f);
    // The page's notice counts the plant as soon as the tree is tall enough, although the price
    // cannot be paid yet.
    EXPECT_EQ(ShopPanel::GetContentNotifyCount(Page::Plants), 1);

    SetRed(row.ReqResNumber1);
    // From here the two previews differ: once the plant is affordable the row shows its real
    // material, while the garden keeps a grey one until the purchase.
    EXPECT_TRUE(Wears(inRow, Materials::STANDARD) && Wears(*inGarden, Materials::GRAY));
    daisy.OnClickButton();
    EXPECT_EQ(Red(), 0);
    EXPECT_EQ(daisy.Level->Text(), "Lv 1");
    EXPECT_FALSE(inGarden);
    EXPECT_EQ(Scenes::Find<ZQCameraClicker>()->TargetTransform, &UnitCreator::Instance->GetUnit(DAISY)->Owner());

    // At level 24 the next press costs ReqRes_Step. With 99% of it the press is refused and the
    // label stays at 24/25; with the exact amount level 25 is reached, the step count starts again
    // at 0/25 and no Red is left.
    RaiseTo(DAISY, 24);
    SetRed(Record(DAISY).ReqRes_Step * 0.99);
    daisy.OnClickButton();
    EXPECT_EQ(daisy.StepLevel->Text(), "24/25");
    SetRed(Record(DAISY).ReqRes_Step);
    daisy.OnClickButton();
    EXPECT_EQ(daisy.StepLevel->Text(), "0/25");
    EXPECT_EQ(Red(), 0);

    Open(eUIMode::Clicker);
    EXPECT_TRUE(UnitCreator::Instance->GetUnit(DAISY));
    EXPECT_TRUE(Play("until \"A new seed\" 4\nuntil \"has taken root\" 10\nexpect errors == 0"));
}

TEST_F(ShopTest, AHeldButtonKeepsLevellingButADragFromItOnlyScrolls) {
    GivePlant(DAISY);
    SetRed(PLENTY);
    Open(eUIMode::ShopPlant);
    // The drag starts on the Buy button and ends on another row's button, so neither its press nor
    // its release may count as a purchase.
    ASSERT_TRUE(Play("drag Plant101/Buy Plant111/Buy 1\nwait 2"));
    EXPECT_EQ(Record(DAISY).CurrentLevel, 1);
    ASSERT_TRUE(Play("hold Plant101/Buy 2"));
    const int level = Record(DAISY).CurrentLevel;
    EXPECT_GT(level, 10);
    // One more second without a touch shows that the repeat ends with the hold.
    phone->Wait(1);
    EXPECT_EQ(Record(DAISY).CurrentLevel, level);
}

TEST_F(ShopTest, ARowOutOfViewCatchesUpWhenItScrollsIn) {
    UI_IC_Flower& palm = Plant(PALM);
    Open(eUIMode::ShopPlant);
    // The page is open but this row is out of view, so the gift reaches the record at once while
    // the row keeps its empty label and its hidden preview.
    GivePlant(PALM);
    EXPECT_EQ(palm.Level->Text(), "");
    EXPECT_FALSE(palm.Unit->Owner().IsActive());

    ScrollTo(palm);
    EXPECT_EQ(palm.Level->Text(), "Lv 1");
    EXPECT_TRUE(palm.Unit->Owner().IsActiveInTree());
    // Scrolling to the palm moved the daisy out of view, and a row that leaves the view hides its
    // preview again.
    EXPECT_FALSE(Plant(DAISY).Unit->Owner().IsActive());
    EXPECT_TRUE(palm.LevelUpLockImage->IsActive() && !palm.RightSideButton->Owner().IsActive());
}

TEST_F(ShopTest, TheAutomaticUpgradePressesOneOpenedPlantAFrameWhileTheShopIsClosed) {
    // PALM is owned like the others but still shows its level-up lock, so the upgrade has to pass
    // over it.
    for (const int id : {DAISY, TULIP, PALM}) GivePlant(id);
    SetRed(PLENTY);
    UI3D_All::Instance->UpgradePlant(2);
    std::vector<std::pair<int, int>> levels;
    for (int frame = 0; frame < 7; ++frame) {
        levels.emplace_back(Record(DAISY).CurrentLevel, Record(TULIP).CurrentLevel);
        phone->RunFrame();
    }
    using P = std::pair<int, int>;
    // The first sample is taken before a frame has run, so the call itself already raised DAISY
    // from 1 to 2. The next frame raises TULIP and the one after raises nothing. The second round
    // repeats this up to (3, 3), after which the two rounds asked for are used up.
    EXPECT_THAT(levels, ElementsAre(P(2, 1), P(2, 2), P(2, 2), P(3, 2), P(3, 3), P(3, 3), P(3, 3)));
    EXPECT_EQ(Record(PALM).CurrentLevel, 1);
}

TEST_F(ShopTest, APageOpenedWhileAnotherIsClosingStays) {
    Open(eUIMode::ShopPlant);
    // SetMode is called directly because Open would wait 0.5 seconds. After 0.1 seconds the plants
    // page is still closing when the friends page opens, and the end of that closing must not hide
    // the new page.
    InterfaceLayers::SetMode(eUIMode::Clicker);
    phone->Wait(0.1);
    Open(eUIMode::ShopFriend);
    EXPECT_TRUE(Play("expect Friend1000\nexpect not Plant101\nback\nwait 0.5\nexpect mode == Clicker"));
    EXPECT_FALSE(ShopPanel::Instance->Owner().IsActive());
}

TEST_F(ShopTest, FriendsArriveUpToTheirMaximumHoweverFastTheButtonIsPressed) {
    // Lowers the limit so that two purchases reach it.
    Row<TableHeader_FriendsInfo>(RABBIT).MaxNum = 2;
    GrowTreeFor(Row<TableHeader_FriendsInfo>(RABBIT));
    SetRed(PLENTY);
    for (int count = 1; count <= 2; ++count) {
        Open(eUIMode::ShopFriend);
        Friend(RABBIT).OnClickButton();
        // The second click comes before any frame has run and must not bring a second friend: the
        // head count after this round has to equal count.
        Friend(RABBIT).OnClickButton();
        ASSERT_TRUE(Play("until mode == LookAround\nwait 20"));
        Open(eUIMode::Clicker);
        EXPECT_EQ(UnitCreator::Instance->GetGroupHeadCount(RABBIT), count);
    }
    EXPECT_LT(Red(), PLENTY);
    Open(eUIMode::ShopFriend);
    EXPECT_TRUE(Play("expect \"2/2\"\nexpect not Friend1200/Buy\nexpect Friend1200/Seal"));
}

// The list row names the ability, the power toast the share of all Apples, and the card both: each in the words of
// the others, in either language. A share of 12.5% reads 12 in the toast and on the card, a half going to the even
// number.
TEST_F(ShopTest, AFriendsEffectsReadAlikeInItsRowItsToastAndItsCard) {
    // 1.125 has an exact float value, so the share above 1 is a true half, 12.5%, and the rounding
    // to 12 rather than 13 is really put to the test.
    Row<TableHeader_FriendsInfo>(RABBIT).PowFactor = 1.125f;
    GrowTreeFor(Row<TableHeader_FriendsInfo>(RABBIT));
    SetRed(PLENTY);
    Open(eUIMode::ShopFriend);
    Friend(RABBIT).OnClickButton();
    ASSERT_TRUE(Play("until mode == LookAround\nwait 1"));
    const UnitStatBoard& card = *UI3D_All::Instance->UI_UnitStatPanel->Board;
    EXPECT_EQ(card.StatType->Text() + " " + card.StatValue->Text(), "All Apples [6BCF36]+ 12%");
    EXPECT_EQ(card.AbilityType->Text() + " " + card.AbilityValue->Text(), Friend(RABBIT).Ability->Text());

    for (const auto language : {LocalLanguageManager::CountryCode::US, LocalLanguageManager::CountryCode::KR}) {
        LocalLanguageManager::SelectCode = language;
        std::vector<std::string> toasts;
        // A waiting toast is a callable that makes its text when called, so one already in the
        // list must follow a change of language.
        for (const ToastText& toast : UI_Popup::Instance->UI_PopupToast->PopupWaitList) toasts.push_back(toast());
        const std::string share = LocalLanguageManager::GetLocalString("red_pow_stat_notice") + " +12%";
        EXPECT_THAT(toasts, testing::Contains(testing::HasSubstr(share)));
    }
    // The selected language outlives the phone and WholeGameTest::TearDown does not reset it, so
    // the test puts it back itself.
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::US;
    EXPECT_EQ(Friend(RABBIT).Ability->Text(), "Apples per tap +5%");
}

TEST_F(ShopTest, WhatCannotBeMadeOrPaidForCostsNothing) {
    GrowTreeFor(Row<TableHeader_FriendsInfo>(RABBIT));
    // No prefab has this name, so the plant cannot be made. The click must leave both the balance
    // and the Unlockable state as they were.
    Row<TableHeader_PlantsInfo>(DAISY).PreFabName = "Nothing";
    SetRed(PLENTY);
    Open(eUIMode::ShopPlant);
    double before = Red();
    Plant(DAISY).OnClickButton();
    EXPECT_EQ(Red(), before);
    EXPECT_EQ(Plant(DAISY).NowTechState(), eTechState::Unlockable);

    Open(eUIMode::ShopFriend);
    Friend(RABBIT).OnClickButton();
    // Emptied straight after the click, so that the price cannot be paid when it falls due. The
    // game must return to Clicker without a friend, even after ten more seconds.
    SetRed(0);
    EXPECT_TRUE(Play("until mode == Clicker\nexpect friends == 0\nwait 10"));

    Row<TableHeader_FriendsInfo>(RABBIT).PreFabName = "Nothing";
    SetRed(PLENTY);
    Open(eUIMode::ShopFriend);
    Friend(RABBIT).OnClickButton();
    EXPECT_TRUE(Play("expect mode == AllHide\nuntil mode == Clicker\nexpect friends == 0"));
    // The script lets game time pass, in which Red may grow, so the balance is compared with "at
    // least" here and not with equality as above.
    EXPECT_GE(Red(), PLENTY);
    EXPECT_EQ(TechManager::FindTech(Enum_TechTargetType::Friend, RABBIT)->Value, 0);
}

TEST_F(ShopTest, ItemsAreListedBySectionIfOpenAndNotForALaterVersion) {
    using enum Enum_SalesType;
    std::vector<TableHeader_ShopItemInfo> rows;
    // Copies the shipped FRUIT row and numbers the copies from 1 in the order they are added, so
    // the fifth call makes Item5.
    const auto add = [&](Enum_SalesType type, bool isOpen, std::string version) {
        auto& row = rows.emplace_back(Row<TableHeader_ShopItemInfo>(FRUIT));
        row.ID = static_cast<int>(rows.size());
        row.SalesType = type;
        row.IsOpen = isOpen;
        row.MinVersion = std::move(version);
    };
    add(Cash, true, "");
    // A minimum version equal to the build's own still counts as reached, so this item is listed,
    // unlike the next one.
    add(ByGem, true, ClientVersionValue::BuildVersion);
    add(ByGem, true, "999.0.0");
    add(RewardAD, false, "");
    add(CashPackage, true, "");
    add(Cash, true, "0.0.1");

    UI_Contents& page = BuildShop(Node::Create("Layer")).Page(Page::Shop);
    page.Initialize(&rows);
    std::vector<std::string> names;
    for (const auto& row : page.Anchor_UIGrid->Children()) names.push_back(row->Name);
    // The gem section comes before the cash section, each under its own subtitle. Item3 needs a
    // later version and Item4 is not open, so its section gets no subtitle either; Item5, a
    // CashPackage, is not listed on this page although it is open.
    EXPECT_THAT(names, ElementsAre("UITableSubTitle", "Item2", "UITableSubTitle", "Item1", "Item6"));
}

TEST_F(ShopTest, GemsBuyAtTheExactPriceAndARefusedRewardTakesNone) {
    auto& row = Row<TableHeader_ShopItemInfo>(FRUIT);
    Open(eUIMode::Shop);
    ScrollTo(Goods(FRUIT));
    const Label& caption = *Goods(FRUIT).RightSideButton->Description;
    // One gem short of the price is enough to change the caption and to refuse the purchase.
    SetGems(row.Price - 1);
    phone->Wait(0.1);
    EXPECT_EQ(caption.Text(), "Need Gems");
    EXPECT_FALSE(Goods(FRUIT).BuyProduct());

    SetGems(row.Price);
    phone->Wait(0.1);
    EXPECT_EQ(caption.Text(), "Get Apples");
    // This reward is refused although the gems suffice. They must stay, no confirmation may
    // appear, and exactly one error is expected.
    row.RewardType = Enum_RewardType::Invitation;
    EXPECT_FALSE(Goods(FRUIT).BuyProduct());
    EXPECT_EQ(game->Diamond(), row.Price);
    EXPECT_TRUE(Play("wait 0.5\nexpect not OkButton\nexpect errors == 1"));

    row.RewardType = Enum_RewardType::TimeRed;
    EXPECT_TRUE(Goods(FRUIT).BuyProduct());
    EXPECT_EQ(game->Diamond(), 0);
}

TEST_F(ShopTest, ARandomBoxTakesItsGemsOnlyForAPrize) {
    auto& row = Row<TableHeader_ShopItemInfo>(GEM_BOX);
    // A single prize makes the draw certain, so the test can expect 5 Green.
    const std::vector<TableHeader_RandomBoxData> prizes{
        {.ID = 1, .RandBoxID = 77, .RewardType = Enum_RewardType::Green, .RewardValue = 5, .Ratio = 1}};
    RandomBoxManager::Initialize(&prizes);
    SetGems(row.Price);
    // The row does not point to box 77 yet, so there is no prize to draw. That no gems were taken
    // shows in the next purchase, which succeeds with the same balance.
    EXPECT_FALSE(Goods(GEM_BOX).BuyProduct());

    row.RewardValue = 77;
    EXPECT_TRUE(Goods(GEM_BOX).BuyProduct());
    EXPECT_FALSE(Goods(GEM_BOX).BuyProduct());
    EXPECT_EQ(game->Diamond(), 0);
    EXPECT_EQ(game->GetResourceNumber(Enum_ResourceType::Green), 5);
}

TEST_F(ShopTest, AVideoStartsNoCoolTimeUnlessItsRewardIsGranted) {
    auto& row = Row<TableHeader_ShopItemInfo>(HOLD_TAP_VIDEO);
    Open(eUIMode::Shop);
    // BuyProduct returns true once the video has started, before the reward is decided. Three
    // videos follow: one cut off by the network, one whose reward is refused, and one that pays.
    ASSERT_TRUE(Goods(HOLD_TAP_VIDEO).BuyProduct());
    EXPECT_TRUE(
        Play("wait 1\nnetwork off\nuntil \"connection was lost\" 10\nwait 0.5\ntap OkButton\nnetwork on\nwait 5"));

    // Keeps the real buff id for later and puts in -1, which cannot be granted.
    const double buffID = std::exchange(row.RewardValue, -1);
    ASSERT_TRUE(Goods(HOLD_TAP_VIDEO).BuyProduct());
    EXPECT_TRUE(Play("wait 12\nexpect not OkButton"));
    // For this video item Price holds the ID of a row in AdsInfo, not an amount to pay.
    EXPECT_EQ(CoolTimeManager::GetAdsCoolTime(row.Price), 0);

    row.RewardValue = buffID;
    // 65 minutes are 3900 seconds, or 1:05:00. Two seconds later the minutes and seconds read
    // 04:58, which the script waits for.
    Row<TableHeader_AdsInfo>(row.Price).CoolTime = 65 * 60;
    ASSERT_TRUE(Goods(HOLD_TAP_VIDEO).BuyProduct());
    EXPECT_TRUE(Play("until OkButton 10\nuntil \"04:58\" 3"));
    EXPECT_FALSE(Goods(HOLD_TAP_VIDEO).BuyProduct());
}

TEST_F(ShopTest, ShownItemsFollowTheStoreAndTheLanguage) {
    Open(eUIMode::Shop);
    const auto* product = TableDataManager::GetStoreProductionInfoOrNull(HOLD_TAP, Enum_StoreType::Google);
    // With an empty store price the item falls back to the price in the table, written after a
    // dollar sign; a price text from the store is shown as it stands.
    ShopPanel::Instance->SetInAppPrice(product->ProductID, "");
    EXPECT_TRUE(Play(fmt::format("until \"$ {}\" 0.1", product->Price)));
    ShopPanel::Instance->SetInAppPrice(product->ProductID, "3,900 won");
    EXPECT_TRUE(Play("until \"3,900 won\" 0.1"));
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::KR;
    EXPECT_TRUE(Play("until \"영구 소장\" 0.1"));
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::US;
}

} // namespace
