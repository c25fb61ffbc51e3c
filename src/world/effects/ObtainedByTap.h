#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class FlowUp;

/// The amounts that float up from one place of the interface. Labels are used in turn, the oldest first.
class ObtainedByTap : public Component {
public:
    static constexpr std::string_view TEMPLATE = "PreFab/UI/TapText";
    /// By resource, in interface units.
    static constexpr std::array<float, 7> X_OFF_SET{0, 0, -150, 300, 0, 150, 0};

    /// `None` and `Max` show nothing.
    void GenerateTapLabel(Enum_ResourceType type, const std::string& text);

    std::vector<Handle<FlowUp>> LabelPool;
    int PoolSize = 0;
    /// How far a label rises.
    float Distance = 150;
    int CurrentIndex = 0;

protected:
    void OnAwake() override;
    /// Over a mini-game's interface the amounts are not shown, though they are still paid.
    void OnFrame() override;
};
