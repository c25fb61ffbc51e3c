/*
 * Draws the developers' overlay and carries out its buttons. The GUI is immediate, so one call
 * both draws a button and tells whether it was pressed, and the whole overlay is issued again on
 * each frame while shown. Two switches govern it: `IsShowDebug` for everything, and `FullGUI` for
 * what lies beyond the fold button. The buttons act directly on the managers of units, techs,
 * camera, environment and shop, and the text boxes read their state after the buttons have acted.
 */
#include "devtools/ZQScreenDebug.h"

#include "data/common/ClientVersionValue.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TableRecords.h"
#include "data/text/ExtensionMethods.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/tech/TechManager.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/widgets/ImmediateGui.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/HoldTapManager.h"
#include "flow/input/ZQTouch.h"
#include "flow/input/ZQUserInput.h"
#include "flow/scenes/ZQProcess.h"
#include "services/server/NetworkManager.h"
#include "ui/main/UI3D_All.h"
#include "world/characters/ChickenUniqueBehavior.h"
#include "world/characters/CoupleUniqueBehavior.h"
#include "world/characters/RaceUniqueBehavior.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

// The camera button steps through the indices 0 to 3.
constexpr int CYCLED_CAMERAS = 4;

// Turns a height above the bottom edge into a coordinate counted from the top: on a screen 1080
// high, 150 gives 930.
float FromBottom(float pixels) {
    return static_cast<float>(Screen::Height()) - pixels;
}

/// `rise` is how far its top lies above the screen's bottom edge.
bool Pressed(const std::string& caption, float left, float rise, float height = 50) {
    // The fixed width of 100 is why the callers place their columns 100 apart.
    return ImmediateGui::Button({left, FromBottom(rise), 100, height}, caption);
}

void RemoveUnits(eUnitType units, Enum_TechTargetType techs) {
    UnitCreator::UnitManager->RemoveAllUnit(units);
    TechManager::RestructTechInfo(techs);
    // Comes last because it ends in a refresh of the shop, which should find the units and techs
    // already reset.
    UI3D_All::Instance->ResetShopItems_Dev();
}

} // namespace

void ZQScreenDebug::FillResource(Enum_ResourceType resource) {
    ZQGameManager& game = *ZQGameManager::Instance;
    // Adds what is missing up to the largest double. Adding the maximum itself to a large amount
    // would overflow to infinity.
    game.IncreaseLife(resource, std::numeric_limits<double>::max() - game.GetResourceNumber(resource));
}

void ZQScreenDebug::OnAwake() {
    IsShowDebug = ZQProcess::IsDevelopment();
}

void ZQScreenDebug::OnFrame() {
    // Outside development builds the key does nothing, so the overlay keeps the state it was
    // given.
    if (ZQProcess::IsDevelopment() && Input::KeyReleased(Key::BackQuote)) IsShowDebug = !IsShowDebug;
    if (!IsShowDebug) return;

    // Read before the button is drawn, so a click folds or unfolds the rest from the next frame
    // on.
    const bool isFolded = FullGUI == eTestGUI::Hide;
    if (Pressed(isFolded ? "Show" : "Hide", 0, 400, 100)) FullGUI = isFolded ? eTestGUI::Show : eTestGUI::Hide;
    if (isFolded) return;

    DrawCreateControls();
    DrawRemoveControls();
    DrawCheatControls();
    ImmediateGui::Box({0, 0, 300, 200}, StatusText());
    ImmediateGui::Box({0, FromBottom(300), 700, 100}, "TouchInfo:\n" + UserInput->TouchAll->GetTouchInputInfo_Debug());
    ImmediateGui::Box({300, 0, 400, 400}, MultiplierText());
}

void ZQScreenDebug::DrawCreateControls() {
    if (Pressed(Format("InputMode\n{0}", UserInput->NowInputMode), 0, 150)) UserInput->ChangeInputMode();
    if (Pressed("CreateAll", 100, 50)) UI3D_All::Instance->CreateAll_Dev();
    if (Pressed("Create\nSkyvine", 100, 100)) UnitCreator::Instance->CreateSkyvine();
    if (Pressed("CreatePlants", 100, 150)) UI3D_All::Instance->CreatePlants_Dev();
    if (Pressed("CreateFriends", 100, 200)) UI3D_All::Instance->CreateFriends_Dev();

    const int camera = CameraManager->NowIndex();
    if (Pressed(Format("Camera[{0}]\n{1}", camera, CameraManager->NowMode()), 0, 200)) {
        // Index 3 goes back to 0, and so does a higher one.
        CameraManager->ChangeCamera(camera + 1 < CYCLED_CAMERAS ? camera + 1 : 0);
    }
}

void ZQScreenDebug::DrawRemoveControls() {
    if (Pressed("Remove\nFriends", 200, 200)) {
        RemoveUnits(eUnitType::Friends, Enum_TechTargetType::Friend);
        // These behaviours are cleared through static calls, as a separate step from removing the
        // units.
        ChickenUniqueBehavior::Clear();
        RaceUniqueBehavior::Clear();
        CoupleUniqueBehavior::Clear();
    }
    if (Pressed("Remove\nFlowers", 200, 150)) RemoveUnits(eUnitType::Flower, Enum_TechTargetType::Plant);
    if (Pressed("Remove\nSkyvine", 200, 100)) {
        RemoveUnits(eUnitType::Skyvine, Enum_TechTargetType::Skyvine);
        // Tells the interface that there is no tree any more, once the tree has been removed.
        UI3D_All::Instance->InitSkyvine(nullptr);
    }
    if (Pressed("Remove\nAllUnits", 200, 50)) {
        // Removing everything leaves the tree to the scene, where it would stay unregistered beside a new one.
        UnitCreator::UnitManager->RemoveAllUnit(eUnitType::Skyvine);
        UnitCreator::UnitManager->RemoveAllUnit();
        // Resets the techs of all targets in one call, so the shop needs resetting only once.
        TechManager::RestructTechInfoAll();
        UI3D_All::Instance->ResetShopItems_Dev();
        UI3D_All::Instance->InitSkyvine(nullptr);
    }
}

void ZQScreenDebug::DrawCheatControls() {
    using enum Enum_ResourceType;
    ZQGameManager& game = *ZQGameManager::Instance;
    // The press is tested first, so the button is drawn even without a tree.
    if (Pressed("ChangeTree\nGrade", 300, 50) && game.Skyvine) game.Skyvine->SetLevelForce_Dev();
    // The argument is in minutes: 720 are the 12 hours of the caption.
    if (Pressed("AddTime\n12hour", 300, 100)) Environment->AddTime(720);
    if (Pressed("TimeSpeed\n1x", 300, 150)) Environment->SetTimeSpeed(1);
    if (Pressed("TimeSpeed\n10x", 300, 200)) Environment->SetTimeSpeed(10);
    if (Pressed("Resource\nClear", 400, 100)) game.ClearResource();
    if (Pressed("Resource\nMax", 400, 50)) {
        // Only these four are filled; the other resources keep their amounts.
        for (Enum_ResourceType resource : {Red, Yellow, Green, Starlight}) FillResource(resource);
    }
    if (Pressed("Reset\nSkill Cooltime", 400, 200)) {
        // Goes through every skill of the table, whether it is cooling down or not, and refreshes
        // the view once afterwards.
        for (const TableHeader_SkillInfo& skill : TableDataManager::Rows<TableHeader_SkillInfo>()) {
            CoolTimeManager::RemoveSkillCoolTime(skill.ID);
        }
        UI3D_All::Instance->RefreshSkillView();
    }

    UnitManager& units = *UnitCreator::UnitManager;
    if (Pressed("Export\nTreasure Pos", 400, 150)) units.ExportTreasure();
    // The assignment flips the flag and passes on its new value, so the same button freezes and
    // releases.
    if (Pressed("Freeze Friends", 500, 200)) units.FreezeFriends(IsFreezeAgent = !IsFreezeAgent);
    if (Pressed("Export\nFriends Pos", 500, 150)) units.ExportFriendsPosition();
    if (Pressed("Export\nFlowers Pos", 500, 100)) units.ExportPlantsPosition();
}

std::string ZQScreenDebug::StatusText() const {
    const eCameraMode mode = CameraManager->NowMode();
    const Vec3 position = CameraManager->GetWorldPos();
    std::string text = Format(
        "Infomation\nScreenRes : {0}x{1}\nCameraMode : {2}\nCameraPos : {3:N2}/{4:N2}/{5:N2}\nCameraTarget : {6}",
        Screen::Width(), Screen::Height(), mode, position.x, position.y, position.z,
        CameraManager->GetCameraTargetName());
    // The orbit angles are shown in these two modes alone.
    if (mode == eCameraMode::InGameFollowOrbital || mode == eCameraMode::InGameTargetedFixed) {
        text +=
            Format("\nCameraAngle : {0:N2}/{1:N2}", CameraManager->GetXOrbitAngle(), CameraManager->GetYOrbitAngle());
    }
    // The network and hold-tap managers may be absent, which gives the client's own revision and
    // an empty mode. The camera and input managers are used without such a test and must exist.
    return text + Format("\nInputZoomFactor : {0}\nInputMode : {1}\nRevision : {2}\nHoldTap Mode : {3}",
                         CameraManager->GetCameraZoom(), UserInput->NowInputMode,
                         NetworkManager::Instance ? NetworkManager::Instance->Revision() : ClientVersionValue::Revision,
                         HoldTapManager::Instance ? EnumName(HoldTapManager::Instance->CurrentMode()) : "");
}

std::string ZQScreenDebug::MultiplierText() {
    using C = CoefficientManager;
    const auto amount = [](double value) { return ExtensionMethods::ToCurrencyString(value); };
    // The numbers convert into one another silently, so arguments in the wrong order would still
    // compile. They go factor, tap, tap coefficient, tick, tick base, tick coefficient. Amounts
    // are shortened as in "1.50A", while coefficients are printed as they are.
    const auto describe = [&](const char* name, double pow, double tap, float tapCoefficient, double tick,
                              double tickBase, float tickCoefficient) {
        return Format(
            "\n\nFormula : {0}Tap = TapBase * {0}TapCoefficient * {1}\n{0}Tap : {2}\n{0}TapCoefficient : {3}"
            "\n\n{0}Tick : {4}\n{0}TickBase : {5}\n{0}TickCoefficient : {6}",
            name, amount(pow), amount(tap), tapCoefficient, amount(tick), amount(tickBase), tickCoefficient);
    };

    std::string text = "CoefficientManager\nTapBase : " + amount(C::TapBase);
    text += describe("Red", C::RedPowFactor(), C::RedTap(), C::RedTapCoefficient(), C::RedTick(), C::RedTickBase(),
                     C::RedTickCoefficient());
    text += describe("Starlight", C::StarlightPowFactor(), C::StarlightTap(), C::StarlightTapCoefficient(),
                     C::StarlightTick(), C::StarlightTickBase(), C::StarlightTickCoefficient());
    // Yellow has a tick but no tap here, so it does not go through `describe`, and its values are
    // printed unshortened.
    text += Format(
        "\n\nFormula : YellowTick = YellowTickBase * YellowTickcoefficient\nYellowTick : {0}\nYellowTickBase : {1}"
        "\nYellowTickCoefficient : {2}\n",
        C::YellowTick(), C::ProcessYellowTickBase(), C::YellowTickCoefficient());
    // Walks the abilities by number from 0 up to and including `SkillCostDown`; a member placed
    // after that one would not be listed.
    for (int i = 0; i <= ToInt(Enum_Ability::SkillCostDown); ++i) {
        const auto ability = static_cast<Enum_Ability>(i);
        text += Format("\n{0} : {1}", ability, C::GetAbilityCoefficient(ability));
    }
    return text;
}
