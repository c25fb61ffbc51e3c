#pragma once

#include <string>
#include <string_view>

class Node;
class Phone;

/// The unit that the garden's camera frames for its card; null when it frames none.
const Node* FramedUnit();

/// The game's state as one line of JSON. Scripts rely on the names of its fields.
std::string DescribeState(const Phone& phone);

struct Comparison {
    bool Holds;
    std::string Actual;
};

/// Compares a field such as "tree.level" by ==, !=, <, <=, > or >=. Against a number, a list counts as its length;
/// "has" asks whether it holds the value. Throws for an unknown field or operator.
Comparison CompareField(const Phone& phone, std::string_view field, std::string_view op, std::string_view value);
