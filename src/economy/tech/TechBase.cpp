/*
 * Derives a tech's species kind and its name key from its own kind.
 */
#include "economy/tech/TechBase.h"

#include "engine/core/Format.h"

Enum_TechTargetType TechBase::GetSpeciesType() const {
    switch (TargetType) {
        case Enum_TechTargetType::Friend: return Enum_TechTargetType::FriendSpecies;
        case Enum_TechTargetType::Plant: return Enum_TechTargetType::PlantSpecies;
        case Enum_TechTargetType::Skyvine: return Enum_TechTargetType::SkyvineSpecies;
        // Species nodes end up here too, so a species has no species of its own.
        default: return Enum_TechTargetType::None;
    }
}

std::string TechBase::NameLocalKey() const {
    return Format("{0}_name_{1}", ToLower(EnumName(TargetType)), ID);
}
