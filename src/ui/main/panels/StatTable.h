#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Label;
class Sprite;
class Table;

/// One line of the statistics.
class UI_StatTableItem : public Component {
public:
    Handle<Label> Description;
    Handle<Label> Value;
    Handle<Sprite> Dot;
};

/// Lists either the red yields or the friends' ability totals.
class StatTable : public Component {
public:
    enum class eStatTableType { Base, Special };

    /// Replaces its rows with new ones from this template.
    void OnRefresh(std::string_view prefabPath);
    int GetYSize() const;
    /// Null, after an error line, when the template gives no row.
    UI_StatTableItem* CreateTableItem(std::string_view prefabPath);

    eStatTableType Type = eStatTableType::Base;
    // The heights of the gap, the title and one row.
    int TableOffset = 10;
    int StatTitleYSize = 40;
    int StatItemYSize = 25;
    // Together they name the rows' dot.
    std::string StatItemDotSpriteName;
    std::string StatTypeColorName;
    Handle<::Table> Table;
    std::vector<Handle<UI_StatTableItem>> StatItems;

private:
    void AddYields(std::string_view prefabPath);
    void AddAbilities(std::string_view prefabPath);
    void AddRow(std::string_view prefabPath, std::string_view description, std::string_view value);
};
