/*
 * Starts a game on a Phone for each test and gives the tests short ways to run scripts, switch
 * modes and set levels and balances. SetUp creates the phone and plays the opening script, and
 * only then is the game handle valid. TearDown drops the phone and clears the managers' shared
 * state, so that the next test in the same process starts afresh.
 */
#pragma once

#include <sstream>

#include "data/DataTest.h"
#include "economy/buffs/BuffManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/tech/TechManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/stages/InterfaceLayers.h"
#include "play/Phone.h"
#include "play/Script.h"
#include "services/server/NetworkManager.h"
#include "world/units/UnitCreator.h"

/// The whole game with the shipped tables, just after the tutorial was skipped.
class WholeGameTest : public DataTest {
protected:
    static constexpr auto RED = Enum_ResourceType::Red;

    void SetUp() override {
        phone.emplace(Phone::Options{.DataFolder = folder, .Development = isDevelopment});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with game
        // unset.
        ASSERT_TRUE(Play("include play/skip-tutorial.play"));
        game = ZQGameManager::Instance;
    }
    void TearDown() override {
        // The phone goes first, so that the running game is gone before the managers it uses are
        // cleared.
        phone.reset();
        // What the end of the process would forget.
        BuffManager::Clear();
        CoolTimeManager::Clear();
        SkillManager::Clear();
        TechManager::Clear();
        CoefficientManager::ClearAbility();
        CoefficientManager::ClearPlants();
        NetworkManager::ClearLoginAccount();
        NetworkManager::IsCheckServiceGroup = NetworkManager::IsCheckVersion = false;
    }

    bool Play(const std::string& script) {
        std::istringstream text(script);
        // Paths in an include command start from the test folder beside the shipped one.
        return RunCommands(*phone, ReadScript(text, Folders::Shipped.parent_path() / "test"));
    }
    void Open(eUIMode mode) {
        InterfaceLayers::SetMode(mode);
        phone->Wait(0.5);
    }

    /// The loaded row itself, to be spoiled.
    template <class Record>
    static Record& Row(int id) {
        // The ID must exist, as the result is used unchecked. A change is seen by whatever reads
        // the loaded row afterwards.
        return const_cast<Record&>(*TableDataManager::GetValueOrNull<Record>(id));
    }
    static IGUnitLevelupInfo& Record(int id) {
        return dynamic_cast<IGUnitLevelupInfo&>(*UnitCreator::Instance->GetUnitInfo(id));
    }
    // Calls the level-up callback directly, one level at a time, without a purchase. A unit
    // already at the level or above it is left alone.
    static void RaiseTo(int id, int level) {
        while (Record(id).CurrentLevel < level) Record(id).OnLevelUpCallBack();
    }
    void GivePlant(int id) { ASSERT_TRUE(game->TakeReward(Enum_RewardType::Plant, id)); }

    double Red() const { return game->GetResourceNumber(RED); }
    void SetRed(double amount) {
        // Empties the balance first, so that it ends at exactly the given amount.
        game->DoSubtraction(RED, Red());
        game->IncreaseLife(RED, amount);
    }
    // Adds the difference, which is negative when the balance has to fall: from 5 to 0 it adds -5.
    void SetGems(int amount) { game->AddGem(amount - game->Diamond()); }

    /// A fixture's constructor may ask for a development build.
    bool isDevelopment = false;
    std::optional<Phone> phone;
    Handle<ZQGameManager> game;
};
