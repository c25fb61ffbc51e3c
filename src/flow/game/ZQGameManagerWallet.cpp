// The wallet, and the taps and timers that fill it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/save/QPSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/TextColor.h"
#include "economy/goals/EventCollecter.h"
#include "economy/production/CoefficientManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/HoldTapManager.h"
#include "flow/input/ZQInput_InGame_Clicker.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "world/effects/ColorResUnitManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ObtainedByTap.h"
#include "world/effects/TouchEffect.h"
#include "world/environment/EnvironmentManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

using enum Enum_ResourceType;

constexpr double LARGEST_AMOUNT = std::numeric_limits<double>::max();
constexpr int MOST_RESTING_FINGERS = 2;
constexpr float LEAF_BURST_SCALE = 0.07f;

// None and Max enclose the real resources. Passing this test is what makes a resource usable as an
// index into the wallet arrays.
bool IsHeld(Enum_ResourceType resource) {
    return resource > None && resource < Max;
}

template <class CostRow>
double FriendCost(int friendsOwned) {
    const CostRow* row = TableDataManager::GetValueOrNull<CostRow>(friendsOwned);
    // The row is chosen by the number of friends owned, and a Cost of 1,000 with a coefficient of
    // 0.9 gives 900. Past the end of the table the price is the largest double, which only a full
    // wallet could pay.
    return row ? row->Cost * CoefficientManager::GetAbilityCoefficient(Enum_Ability::FriendCostDown) : LARGEST_AMOUNT;
}

int FriendsPaidIn(Enum_ResourceType resource) {
    return UnitCreator::UnitManager ? UnitCreator::UnitManager->GetFriendsCount(resource) : 0;
}

} // namespace

// Writes the live number and the saved one together, so the two cannot drift apart. Only the upper
// end is limited: std::min lets a NaN through, so it has to be stopped before this call, as
// IncreaseLife does.
void ZQGameManager::SetResourceNumber(Enum_ResourceType resource, double amount) {
    // An infinite wallet would turn to NaN at the first infinite cost, and be saved so.
    lifeNumber[ToInt(resource)] = platformData->UserInfo.Life[ToInt(resource)] = std::min(amount, LARGEST_AMOUNT);
}

// NaN fails both comparisons and is refused too, while zero is allowed.
bool ZQGameManager::IsGrantable(double amount) {
    return amount >= 0 && amount <= LARGEST_AMOUNT;
}

// A finite negative amount is accepted and lowers the wallet, with no check that there is enough;
// spending with that check is DoSubtraction.
void ZQGameManager::IncreaseLife(Enum_ResourceType resource, double amount) {
    if (!IsHeld(resource)) return;
    // NaN and minus infinity would stay in the wallet, and in the save, for good; plus infinity fills it up.
    if (std::isnan(amount) || amount < -LARGEST_AMOUNT) return Log::Error("{} {} was not credited", amount, resource);
    SetResourceNumber(resource, GetResourceNumber(resource) + amount);
    if (UI3D_All::Instance) UI3D_All::Instance->CheckRefreshShopItems(resource);
    if (resource == Red) EventCollecter::Enqueue(Enum_CollectionEvent::SavePoint, amount);
    // Counts gains only, for the milestone events. LogPowersOfTen reads the same array through
    // Enum_EventLogPropertyType, so Red, Green and Starlight must have equal numbers in both
    // enums.
    if (amount > 0) platformData->UserInfo.PropertyCumulativeAmount[ToInt(resource)] += amount;
}

// None returns false here although IsEnough accepts it, so a price without a resource must be
// handled before the call.
bool ZQGameManager::DoSubtraction(Enum_ResourceType resource, double cost) {
    if (!IsHeld(resource) || !IsEnough(resource, cost)) return false;
    SetResourceNumber(resource, GetResourceNumber(resource) - cost);
    return true;
}

// Goes around IncreaseLife on purpose of the totals: after earning 100, paying 40 and getting 40
// back, the cumulative amount is still 100.
void ZQGameManager::Refund(Enum_ResourceType resource, double cost) {
    if (IsHeld(resource)) SetResourceNumber(resource, GetResourceNumber(resource) + cost);
}

// None stands for no price at all. A NaN cost compares false and is never affordable.
bool ZQGameManager::IsEnough(Enum_ResourceType resource, double cost) const {
    return resource == None || (IsHeld(resource) && cost <= GetResourceNumber(resource));
}

double ZQGameManager::GetResourceNumber(Enum_ResourceType resource) const {
    return IsHeld(resource) ? lifeNumber[ToInt(resource)] : 0;
}

double ZQGameManager::GetUserPropertyNumber(Enum_UserPropertyType property) const {
    if (property == Enum_UserPropertyType::Gem) return Diamond();
    return GetResourceNumber(ExtensionMethods::ConvertToResourceType(property));
}

int ZQGameManager::Diamond() const {
    return platformData ? platformData->UserInfo.Diamond : 0;
}

// A negative amount is a spend: -30 takes 100 gems to 70 and adds 30 to GemUsage. The balance is
// not compared here, so the caller has to know that it suffices.
void ZQGameManager::AddGem(int amount) {
    // As a double, the sum below cannot overflow an int before Truncate sees it.
    const double change = amount;
    const auto total = amount > 0 ? Enum_EventLogPropertyType::Gem : Enum_EventLogPropertyType::GemUsage;
    UserInfo& user = platformData->UserInfo;
    user.Diamond = Truncate(user.Diamond + change);
    user.PropertyCumulativeAmount[ToInt(total)] += std::abs(change);
}

// Empties the live and the saved wallet alike, but leaves the cumulative totals and the milestone
// marks as they are.
void ZQGameManager::ClearResource() {
    lifeNumber = platformData->UserInfo.Life = {};
    platformData->UserInfo.Diamond = 0;
}

double ZQGameManager::ReCalcFriendsCost(Enum_ResourceType resource) const {
    switch (resource) {
        // Friends paid in Yellow count too, so buying one of them also moves the Red price on.
        case Red: return FriendCost<TableHeader_FriendsCreateRedCostInfo>(FriendsPaidIn(Red) + FriendsPaidIn(Yellow));
        case Starlight: return FriendCost<TableHeader_FriendsCreateStarlightCostInfo>(FriendsPaidIn(Starlight));
        // NaN means that this resource has no cost table; the overload below tests for it and
        // falls back on the friend's own price.
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

double ZQGameManager::ReCalcFriendsCost(Enum_ResourceType resource, const TableHeader_FriendsInfo* row) const {
    const double cost = ReCalcFriendsCost(resource);
    if (!std::isnan(cost)) return cost;
    return row ? row->ReqResNumber1 : 0;
}

bool ZQGameManager::Earn(Enum_ResourceType resource, double amount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0)) return false;
    IncreaseLife(resource, amount);
    if (ResEffectText) {
        const std::string label = TextColor::Get(resource) + ExtensionMethods::ToCurrencyString(amount) + "[-]";
        ResEffectText->GenerateTapLabel(resource, label);
    }
    return true;
}

void ZQGameManager::DropFruit(std::optional<Vec3> screenPosition) {
    if (!Skyvine || !ColorResUnitManager::Instance) return;
    // A zero vector stands for no hit. A timer drop, which has no screen position, takes the same
    // path and lands where Skyvine chooses.
    const Vec3 hit = screenPosition ? ZQInput_InGame_Clicker::GetResDropPos(*screenPosition) : Vec3(0);
    // A hit is raised by half the zoom value, so a value of 4 lifts the fruit by 2.
    ColorResUnitManager::Instance->Generate(hit == Vec3(0) ? Skyvine->GetMainResDropPos_Auto()
                                                           : hit + UP * Skyvine->GetZoomValue_BySVGrade() * 0.5f);
}

void ZQGameManager::ClickScreen(Vec3 screenPosition, bool isAuto) {
    // Without an environment it counts as day, and the tap earns Red.
    const bool isDay = !EnvironmentManager::Instance || EnvironmentManager::Instance->IsDayTime();
    if (isDay ? Earn(Red, CoefficientManager::RedTap()) : Earn(Starlight, CoefficientManager::StarlightTap())) {
        DropFruit(screenPosition);
    }
    // Automatic taps earn and drop fruit, but make no effect or sound and do not count towards
    // TapScreen. The taps of HoldTapManager pass false and do count.
    if (isAuto) return;
    if (TapEffectResRed) TapEffectResRed->Generate(screenPosition);
    ZQKilnSoundPlayer::Instance->PlayBloomUp();
    EventCollecter::Enqueue(Enum_CollectionEvent::TapScreen, 1);
}

void ZQGameManager::OnClickScreen_Mobile() {
    const auto resting = std::ranges::count_if(Input::Touches(), [](const Touch& touch) {
        return touch.Phase == TouchPhase::Moved || touch.Phase == TouchPhase::Stationary;
    });
    // Two resting fingers still allow a third to tap, but three block every new one. During a
    // hold, HoldTapManager makes the taps itself.
    if (resting > MOST_RESTING_FINGERS || HoldTapManager::Instance->IsStart()) return;

    for (const Touch& touch : Input::Touches()) {
        TouchTemp = touch;
        // Only the frame in which a finger lands counts, so keeping it down earns nothing more
        // here.
        if (touch.Phase != TouchPhase::Began) continue;
        TouchPosTemp = Vec3(touch.Position, 0);
        ClickScreen(TouchPosTemp, false);
    }
}

void ZQGameManager::OnClickScreen_PC() {
    // Holding Control taps again on every call, without a new press.
    if (Input::PointerPressed() || Input::KeyHeld(Key::Control)) ClickScreen(Vec3(Input::PointerPosition(), 0), false);
}

void ZQGameManager::GetGreenRes(double amount) {
    if (!Earn(Green, amount)) return;
    ZQKilnSoundPlayer::Instance->PlaySkyvineLeafFall();
    if (Skyvine && EffectManager::Instance) {
        // The burst grows with the camera zoom: a zoom of 10 gives a scale of 0.7.
        const float scale = CameraManager->GetCameraZoom() * LEAF_BURST_SCALE;
        EffectManager::Instance->Play_ResEff(Green, Skyvine->GetLeafDropPos(), scale);
    }
    EventCollecter::Enqueue(Enum_CollectionEvent::DragTree, 1);
}

void ZQGameManager::IncreaseLifeTick() {
    const bool isPhotoMode = UI_All::Instance && UI_All::Instance->NowMode == eUIMode::ScreenCapture;
    // Earn must stand first: with the photo mode test in front, && would skip the income as well
    // as the fruit.
    if (Earn(Red, CoefficientManager::RedTick()) && !isPhotoMode) DropFruit(std::nullopt);
    Earn(Starlight, CoefficientManager::StarlightTick());
    Earn(Yellow, CoefficientManager::YellowTick());
}

void ZQGameManager::OnUpdateTick() {
    if (Instance) Instance->IncreaseLifeTick();
}

// One roll picks the gift by ranges: 5 gives Red, 15 Starlight, 25 Green and 30 or more Yellow.
// Red and Starlight are worth ten taps, so they grow with the player's coefficients.
std::pair<Enum_ResourceType, double> ZQGameManager::DrawHeart() {
    const int percent = Random::Range(0, 100);
    if (percent < 10) return {Red, CoefficientManager::RedTap() * 10};
    if (percent < 20) return {Starlight, CoefficientManager::StarlightTap() * 10};
    if (percent < 30) return {Green, Random::Range(1.0f, 10.0f)};
    return {Yellow, 10};
}

void ZQGameManager::OnHeartRegen() {
    // Being static, it can be called while there is no manager or no unit manager, and then does
    // nothing.
    if (!Instance || !UnitCreator::UnitManager) return;
    const auto [resource, amount] = DrawHeart();
    UnitCreator::UnitManager->RegenerateHeart_ToFriends(resource, amount);
}
