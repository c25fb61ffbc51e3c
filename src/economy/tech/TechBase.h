#pragma once

#include <string>

#include "data/tables/TableEnums.h"

/// How far a friend, plant or tree row is from being opened. Only the lists use `Hidden`.
NAMED_ENUM(eTechState, None, Hidden, Locked, Unlockable, LackedResource, Unlocked);

/// A node of the unlock tree. A plain one is either a species, whose value sums its members', or a requirement: the
/// value that the tech it names must reach.
class TechBase {
public:
    TechBase(Enum_TechTargetType targetType, int id, int value) : TargetType(targetType), ID(id), Value(value) {}
    virtual ~TechBase() = default;

    /// The kind of this tech's species; `None` unless it is a friend, a plant or the tree.
    virtual Enum_TechTargetType GetSpeciesType() const;
    virtual int GetSpeciesID() const { return 0; }
    virtual eTechState GetState() const { return eTechState::None; }

    /// The text key of its name, such as "friend_name_1000".
    std::string NameLocalKey() const;
    void AddValue(int value) { Value += value; }

    Enum_TechTargetType TargetType;
    int ID;
    /// The level of a plant or the tree, or the number of friends of a row.
    int Value;
};
