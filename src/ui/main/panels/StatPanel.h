#pragma once

#include "ui/main/UIMode.h"
#include "ui/main/panels/DetailPanel.h"

class StatTable;

/// The two tables of the statistics, one beneath the other.
class StatBoard : public Component {
public:
    void OnRefresh();

    Handle<StatTable> BaseStat;
    Handle<StatTable> SpecialStat;
};

/// The garden's production and abilities in figures, as they are when it opens.
class StatPanel : public DetailPanel {
public:
    void ChangeUIMode(eUIMode mode);

    Handle<StatBoard> Board;
};
