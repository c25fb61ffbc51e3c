#pragma once

#include "data/tables/TableEnums.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Component.h"

class CloudOption;
class GraphicsOption;
class Label;
class PlatformOption;
class Sprite;

/// The settings modal. Here and in its rows, a button shows its background only while pressing it would do something.
class SettingsLocalizationGroup : public Component {
public:
    void LocalizeText();
    /// Writes language and quality into the save record, and saves.
    void SaveSetting();

    void OnClickEnglish() { SelectLanguage(LocalLanguageManager::CountryCode::US); }
    void OnClickKorean() { SelectLanguage(LocalLanguageManager::CountryCode::KR); }
    void OnClickGraphicsHigh() { SelectQuality(Enum_GraphicsOption::High); }
    void OnClickGraphicsMedium() { SelectQuality(Enum_GraphicsOption::Medium); }
    void OnClickGraphicsLow() { SelectQuality(Enum_GraphicsOption::Low); }
    void OnClickRestoreCloud();
    void OnClickSaveCloud();
    void OnClickPlatform();
    void OnClickLeaderBoard();
    void OnClickAchievement();
    void OnClickContact();
    void OnClickCoupon();

    Handle<Label> Version;
    Handle<Label> gameSettings;
    Handle<Label> language;
    Handle<Label> Korean;
    Handle<Sprite> KoreanButtonBG;
    Handle<Label> English;
    Handle<Sprite> EnglishButtonBG;
    Handle<GraphicsOption> Graphics;
    Handle<CloudOption> Cloud;
    Handle<PlatformOption> Platform;
    Handle<Label> ContactUSTitle;
    Handle<Label> ContactUSSubTitle;
    Handle<Label> CouponTitle;

    void OnAwake() override;

private:
    void SelectLanguage(LocalLanguageManager::CountryCode code);
    void SelectQuality(Enum_GraphicsOption quality);
};
