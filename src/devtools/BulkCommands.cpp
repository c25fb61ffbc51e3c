// The developers' operations of the detail layer, the shop and its pages.

#include "flow/game/ZQGameManager.h"
#include "flow/tutorial/ZQCinematics.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/lists/shop/UI_Contents.h"
#include "ui/lists/shop/UI_ItemContainer.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/panels/SkyvinePanel.h"

namespace {

constexpr int LEVELS_PER_CAP = 25;
constexpr int HIGHEST_TARGET = 3000;

/// Takes a frame, or as long as the stork needs to bring what was bought.
Routine Press(Handle<UI_ItemContainer> item) {
    // Without room nothing is clicked and no frame passes.
    if (!item->HasRoom()) co_return;
    // An item out of view has not followed the wallet.
    item->OnRefreshByForce();
    item->OnClickButton();
    // The frame comes before the test, so the click has had one frame to take effect when the
    // stork is first looked at.
    do {
        co_await NextFrame();
    } while (ZQCinematics::Instance->StorkSeqRoot->IsActive());
}

} // namespace

void UI3D_All::CreateAll_Dev() {
    StartRoutine(UI_ShopPanel->CreateAll_Dev());
}

void UI3D_All::CreatePlants_Dev() {
    StartRoutine(UI_ShopPanel->CreatePlants_Dev());
}

void UI3D_All::CreateFriends_Dev() {
    StartRoutine(UI_ShopPanel->CreateFriends_Dev(true));
}

Routine UI3D_All::UpgradeLevelcapAll() {
    if (!ZQGameManager::Instance->Skyvine) co_return;
    // The last level before the next cap: a current cap of 0 gives 24, and 3 gives 99.
    int target = (UI_SkyvinePanel->GetSkyvineCurrentLevelCap() + 1) * LEVELS_PER_CAP - 1;
    // A tree that already stands there goes one cap further, from 24 to 49.
    if (UI_SkyvinePanel->GetSkyvineLevel() == target) target += LEVELS_PER_CAP;
    // 2999 is the last target taken; beyond it, plants and friends are not bought either.
    if (target > HIGHEST_TARGET) co_return;
    co_await LevelUpSkyvine_Dev(target);
    co_await UI_ShopPanel->CreatePlants_Dev();
    // Passes false, so friends already unlocked are not bought again.
    co_await UI_ShopPanel->CreateFriends_Dev(false);
}

Routine UI3D_All::LevelUpSkyvine_Dev(int targetLevel) {
    // Looked up anew each frame, so the loop ends when the tree is removed midway.
    while (ZQGameManager::Instance->Skyvine && UI_SkyvinePanel->GetSkyvineLevel() < targetLevel) {
        UI_SkyvinePanel->OnClickButton();
        co_await NextFrame();
    }
}

void UI3D_All::ResetShopItems_Dev() {
    for (const auto& page : UI_ShopPanel->Contents) {
        for (const auto& [id, item] : page->Items) item->ResetState_Dev();
    }
    // One refresh after the last reset, rather than one for each item.
    ForceRefreshShopItems();
}

Routine ShopPanel::CreateAll_Dev() {
    co_await CreatePlants_Dev();
    co_await CreateFriends_Dev(true);
}

Routine ShopPanel::CreatePlants_Dev() {
    // Hands on the page's routine without being a coroutine itself; the caller awaits or starts
    // it.
    return Page(eContentType::Plants).CreateAllUnitByItem_Dev();
}

Routine ShopPanel::CreateFriends_Dev(bool isAllowDuplicates) {
    UI_Contents& page = Page(eContentType::Friends);
    return isAllowDuplicates ? page.CreateAllUnitByItem_Dev() : page.CreateSingleFriend_Dev();
}

Routine UI_Contents::CreateAllUnitByItem_Dev() {
    // Awaiting each press keeps purchases in turn, so the next item waits until the stork is done.
    for (const auto& [id, item] : Items) co_await Press(item);
}

Routine UI_Contents::CreateSingleFriend_Dev() {
    for (const auto& [id, item] : Items) {
        // The state is read when the item's turn comes, after the earlier purchases.
        if (item->NowTechState() != eTechState::Unlocked) co_await Press(item);
    }
}
