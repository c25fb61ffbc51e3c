#pragma once

#include <string_view>

class Scope;

/// Works out arithmetic such as "height * mix(0.2, 1, t) + rand(-1, 1)" with the scope's names and chance. Angles are
/// degrees and comparisons give 0 or 1. Throws for bad syntax, an unknown name or a result that is not finite.
float EvaluateFormula(std::string_view text, Scope& scope);
