#pragma once

#include "bake/Baker.h"

/// Turns the recipes in assets/models/ into binary glTF files. docs/models.md describes their language.
class ModelBaker : public Baker {
public:
    std::string Kind() const override { return "models"; }
    std::vector<BakeJob> Plan(const BakePaths& paths) const override;
    std::vector<SheetCell> Sheet(const BakePaths& paths, const SheetRequest& request) const override;
};
