#pragma once

#include <string>

#include "data/tables/TableEnums.h"
#include "engine/core/OrderedMap.h"

/// Turns the garden into amounts. The tree, plants, friends and buffs push their contributions in; every read works
/// its answer out afresh. Nothing is saved: the units rebuild it.
class CoefficientManager {
public:
    /// Green for one drag step on the tree.
    static constexpr double GreenDrag = 1;

    /// The tree's yield per tap, before any multiplier.
    static inline double TapBase = 0;

    static double RedTap();
    static double StarlightTap();
    static double RedTick();
    static double StarlightTick();
    static double YellowTick();

    /// What a tap would yield from this base; 0 for a resource that taps never yield.
    static double GetCustomBaseTapValue(Enum_ResourceType type, double base);
    /// What a tick would yield from this base; the base itself for a resource without multipliers.
    static double GetCustomBaseTickValue(Enum_ResourceType type, double base);

    static double RedTickBase();
    static double StarlightTickBase();
    static double YellowTickBase() { return ProcessYellowTickBase(); }
    static double ProcessYellowTickBase();
    static double RedPowFactor() { return redPowFactor; }
    static double StarlightPowFactor() { return starlightPowFactor; }

    // Each is the friends' ability times the running buffs.
    static float RedTapCoefficient();
    static float RedTickCoefficient();
    static float YellowTickCoefficient();
    static float StarlightTapCoefficient();
    static float StarlightTickCoefficient();

    // A kind that nothing can contribute to (`CreateGem`) multiplies by 1 and has no text.
    static float GetAbilityCoefficient(Enum_Ability type);
    static float GetTargetAbilityCoefficient(Enum_Ability type, int targetID);
    static std::string ToStringAbilityCoefficient(Enum_Ability type);
    static std::string ToStringAbilityCoefficient(Enum_Ability type, int targetID);
    /// One friend's value as a percentage, always with a plus.
    static std::string ToStringAbility(Enum_Ability type, float value);

    /// Once for every friend that is created or restored.
    static void AddFriendAbility(int friendID);
    /// Forgets every friend: abilities and power factors.
    static void ClearAbility();

    /// Sets a plant's yield per tick. Resources other than red, yellow and starlight are ignored.
    static void AddOrUpdateTickPlants(Enum_ResourceType type, int plantID, double tickValue);
    static void AddOrUpdateRedTick(int plantID, double tickValue);
    static void AddOrUpdateYellowTick(int plantID, double tickValue);
    static void AddOrUpdateStarLightTick(int plantID, double tickValue);
    static void ClearPlants();

    static void AddOrUpdateRedTapBuff(int buffID, float coefficient);
    static void AddOrUpdateRedTickBuff(int buffID, float coefficient);
    static void AddOrUpdateStarlightTapBuff(int buffID, float coefficient);
    static void AddOrUpdateStarlightTickBuff(int buffID, float coefficient);
    static void RemoveRedTapBuff(int buffID);
    static void RemoveRedTickBuff(int buffID);
    static void RemoveStarlightTapBuff(int buffID);
    static void RemoveStarlightTickBuff(int buffID);

    // A yellow buff that is already registered keeps its first coefficient.
    static void AddYellowTickBuff(int buffID, float coefficient);
    static void AddYellowTickTargetBuff(int buffID, int plantID, float coefficient);
    static void RemoveYellowTickBuff(int buffID);
    static void RemoveYellowTickTargetBuff(int buffID);

private:
    struct TargetBuff {
        int PlantID;
        float Coefficient;
    };

    static inline double redPowFactor = 1;
    static inline double starlightPowFactor = 1;

    // By buff ID, in the order of registration.
    static inline OrderedMap<int, float> redTapBuff;
    static inline OrderedMap<int, float> redTickBuff;
    static inline OrderedMap<int, float> yellowTickBuff;
    static inline OrderedMap<int, TargetBuff> yellowTickTargetBuff;
    static inline OrderedMap<int, float> StarlightTapBuff;
    static inline OrderedMap<int, float> StarlightTickBuff;

    // By plant ID.
    static inline OrderedMap<int, double> redTickPlant;
    static inline OrderedMap<int, double> yellowTickPlant;
    static inline OrderedMap<int, double> StarlightTickPlant;
};
