#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/tech/RequiredResBase.h"
#include "economy/tech/TechBase.h"

struct TableHeader_FriendsInfo;
struct TableHeader_PlantsInfo;
struct TableHeader_SkyvineInfo;

/// The tech of one table row: up to two requirements and up to two costs, in column order.
class TechInfo final : public TechBase {
public:
    explicit TechInfo(const TableHeader_FriendsInfo* info);
    explicit TechInfo(const TableHeader_PlantsInfo* info);
    explicit TechInfo(const TableHeader_SkyvineInfo* info);

    int GetSpeciesID() const override { return SpeciesID; }
    /// Once its value is above 0 a tech is `Unlocked`, whatever it requires.
    eTechState GetState() const override;
    /// Whether every requirement is met.
    bool CreateCheckRequiredTech() const;
    /// Whether the wallet covers every cost.
    bool CreateCheckRequiredResource() const;

    const std::vector<TechBase>& RequiredTechInfos() const { return RequiredTechInfo; }
    std::vector<const RequiredResBase*> RequiredResInfos() const;
    /// A requirement and the live tech it names; true when both exist.
    bool GetRequiredTechInfo(int index, const TechBase*& required, const TechBase*& current) const;
    /// A cost at its present price; false past the last.
    bool GetRequiredResInfo(int index, std::optional<Enum_ResourceType>& resource, double& amount) const;

    int SpeciesID;

private:
    std::vector<TechBase> RequiredTechInfo;
    std::vector<std::unique_ptr<RequiredResBase>> RequiredResInfo;
};
