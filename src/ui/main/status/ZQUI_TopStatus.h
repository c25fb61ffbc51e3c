#pragma once

#include <array>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class Grid;
class Label;
class Sprite;
class TweenPlayer;

class UI_Resource : public Component {
public:
    Handle<::Sprite> Sprite;
    Handle<::Label> Label;
};

/// One amount of the wallet. It pulses whenever that changes.
class UI_UserResource : public UI_Resource {
public:
    Enum_UserPropertyType UIUserPropertyType = Enum_UserPropertyType::Red;
    Handle<TweenPlayer> ChangedSpriteTweener;
    double StoreNumber = 0;

    void OnAwake() override { ShowNumber(); }
    void OnFixedStep() override;

private:
    void ShowNumber() const;
};

/// The top bar: the resources that matter in the current mode.
class ZQUI_TopStatus : public Component {
public:
    static constexpr int KIND_COUNT = ToInt(Enum_UserPropertyType::Max);

    void ChangeUIMode(eUIMode mode);
    /// Marks red by day and starlight by night.
    void ActivateMainResourceByDayTime();

    std::array<Handle<UI_UserResource>, KIND_COUNT> UserResource;
    Handle<::Grid> Grid;
    eUIMode NowMode = eUIMode::AllHide;

    void OnAwake() override;

private:
    void ChooseKinds(eUIMode mode);
    void Activate(std::initializer_list<Enum_UserPropertyType> kinds);

    std::array<bool, KIND_COUNT> activeType{};
};
