/*
 * Builds the resource chips, the income readout and the buff icons, and stores each behaviour in
 * UI_All. Measured from the top of their parents, the chips take 24 to 96, the readout 112 to 160
 * and the buffs start at 176, so a change of height in one must be carried to those below. Chips
 * and buff icons start inactive; here they are filled in and handed to their behaviours.
 */
#include "data/tables/TableDataManager.h"
#include "engine/core/Format.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/UI_All.h"
#include "ui/main/status/TapAndTick.h"
#include "ui/main/status/UI_BuffStatus.h"
#include "ui/main/status/ZQUI_TopStatus.h"

namespace {

constexpr float MARGIN = 32;
constexpr Vec2 CHIP(272, 72);
constexpr Vec2 BUFF(96, 112);

// Takes an ID from either the skill or the buff table, and SkillID holds both kinds. The icon
// hangs from the bar's own node, beside the Grid node and not under it.
void AddBuff(UI_BuffStatus& bar, int id, Enum_BuffType kind) {
    const Element root = Kit::Group(bar, Format("Buff{0}", id), At::Size(BUFF.x, BUFF.y)).Hidden();
    Kit::Pop(root, 1.3f).Get<TweenPlayer>().PlaysOnEnable = true;
    const Element rim = Kit::Image(root, At::Top(0, 0, 88, 88), "shape_disc").Tint(Theme::YELLOW);
    Kit::Image(rim, At::Fill(5), "shape_disc").Tint(Theme::CREAM);
    Kit::Icon(rim, At::Fill(12), "icon_skill_" + ToLower(EnumName(kind)));

    auto& buff = root.Add<UI_UserBuff>();
    buff.SkillID = id;
    buff.BuffValue = Kit::Text(root, At::BottomBand(0, 36, -6, -6), Style::GARDEN.Sized(28));
    bar.UIBuffList.emplace_back(buff);
}

Element AddRate(Element readout, float x, std::string_view icon) {
    const Element backing = Kit::Backing(readout, At::Left(x, 0, 200, 48));
    Kit::Icon(backing, At::Left(-6, 0, 56, 56), icon);
    return Kit::Text(backing, At::Fill(52, 4, 16, 4), Style::BODY.In(Theme::WHITE).Sized(30));
}

} // namespace

void BuildResourceBar(Element layer, UI_All& screen) {
    using enum Enum_UserPropertyType;
    const Element bar = Kit::Cells(layer, At::TopLeft(MARGIN, 24, CHIP.x, CHIP.y), {CHIP.x + 24, 0}, 0, {0, 0.5f});
    auto& status = bar.Named("TopStatus").Add<ZQUI_TopStatus>();
    // Red and starlight take turns as what a tap brings, so they come first.
    for (const auto kind : {Red, Starlight, Orange, Yellow, Green, Blue, Purple, Gem}) {
        const std::string name(EnumName(kind));
        const auto chip = Kit::Chip(bar, name + "Chip", At::Size(CHIP.x, CHIP.y), "icon_" + ToLower(name));
        auto& entry = chip.Root.Hidden().Add<UI_UserResource>();
        entry.UIUserPropertyType = kind;
        entry.Sprite = chip.Icon;
        entry.Label = chip.Value;
        entry.ChangedSpriteTweener = Kit::Pop(chip.Icon, 1.18f);
        // The slot follows the value of the enum, not the order of the loop, so chips can change
        // places on the screen and keep their slots.
        status.UserResource[ToInt(kind)] = entry;
    }
    screen.UI_TopStatus = status;
}

void BuildBuffBar(Element layer, UI_All& screen) {
    const Element root = Kit::Group(layer, "BuffStatus", At::TopLeft(MARGIN - 8, 176, BUFF.x, BUFF.y));
    auto& bar = root.Add<UI_BuffStatus>();
    // Four abreast leave room for a panel on the narrowest screen.
    bar.GridObject = Kit::Cells(root, At::Fill(), BUFF + Vec2(16, 8), 4, {0, 1});
    for (const auto& skill : TableDataManager::Rows<TableHeader_SkillInfo>()) {
        // A skill without data for level 0 gets no icon, as there is no buff type to pick one by.
        const auto* level = TableDataManager::GetSkillLevelDataOrNull(skill.ID, 0);
        if (level) AddBuff(bar, skill.ID, level->BuffType);
    }
    for (const auto& buff : TableDataManager::Rows<TableHeader_BuffInfo>()) AddBuff(bar, buff.ID, buff.BuffType);
    screen.UI_BuffStatus = bar;
}

void BuildIncomeReadout(Element hud, UI_All& screen) {
    // Two backings of 200 with 24 between them fill the width of 424, so the second starts at 224.
    const Element root = Kit::Group(hud, "TapAndTick", At::TopLeft(MARGIN + 8, 112, 424, 48));
    auto& readout = root.Add<TapAndTick>();
    readout.TapNumber = AddRate(root, 0, "icon_production");
    readout.TickNunmber = AddRate(root, 224, "icon_second");
    screen.UI_TapAndTick = readout;
}
