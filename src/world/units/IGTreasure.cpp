/*
 * Pays out a treasure. `OnCreate` binds the record and, where needed, restores its kinds from the
 * table; `OnCommand` then checks the resource and the amount, grants it, logs it and shows the
 * gain. Nothing here marks the treasure as paid, so a second call would pay again, and the panel
 * has to remove it after a true result.
 */
#include "world/units/IGTreasure.h"

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "economy/production/CoefficientManager.h"
#include "economy/rewards/GameLogHistoryInfo.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "flow/game/ZQGameManager.h"

bool IGTreasure::IsCollectable(Enum_ResourceType type) {
    using enum Enum_ResourceType;
    return type == Red || type == Yellow || type == Green || type == Starlight;
}

void IGTreasure::OnCreate() {
    unitSpecialInfo = std::static_pointer_cast<IGUnitSpecialInfo>(UnitBasicInfo);
    // Kinds saved by another version name none of ours; the treasure's row says again what it pays.
    IGUnitSpecialInfo& info = *unitSpecialInfo;
    // One unnamed value in either field is enough to restore both from the row. Without a row the
    // record stays as it was.
    if (!EnumName(info.RewardType).empty() && !EnumName(info.ResType).empty()) return;
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_TreasuresInfo>(info.UniqueIndex);
    if (row) info.SetSpecialInfo(row->RewardType, row->ResType, row->ResNumber);
}

double IGTreasure::GetRewardAmount() const {
    const Enum_RewardType type = unitSpecialInfo->RewardType;
    // A number of 20 at 50 red per tap pays 1000. Starlight is multiplied in the same way, but
    // while a tap yields none, the plain number is paid instead of 0.
    if (type == Enum_RewardType::Red) return CoefficientManager::RedTap() * GetTRResNumber();
    const double starlightTap = type == Enum_RewardType::Starlight ? CoefficientManager::StarlightTap() : 0;
    return starlightTap > 0 ? starlightTap * GetTRResNumber() : GetTRResNumber();
}

bool IGTreasure::OnCommand() {
    const Enum_ResourceType type = GetTRResType();
    if (!IsCollectable(type)) return false;

    const double amount = GetRewardAmount();
    // Checked before the grant, so a refused amount changes neither the balance nor the play log.
    if (!ZQGameManager::IsGrantable(amount)) {
        Log::Error("IGTreasure.OnCommand refused {} {}", amount, type);
        return false;
    }
    ZQGameManager::Instance->IncreaseLife(type, amount);
    const std::string& sprite = CommonConfig::GetValue(Format("{0}PlusSprite", type));
    const std::string title =
        ExtensionMethods::TakeRewardItemLocalText(ExtensionMethods::ConvertToRewardType(type), amount);
    ZQGameManager::Instance->AddPlayLog({GameLogHistoryInfo::HistoryType::Text, sprite, title, amount, 0}, false);
    PlayResourceGain(type);
    Log::Info("IGTreasure.OnCommand");
    return true;
}
