#pragma once
// One trophy of the trophies file: an identifier, texts and pictures by
// name, a money bonus and the one condition that earns it. The game measures
// a condition with a value it computes (trophyArgument); progress 1 or more
// means met.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace nonograms {

struct trophyArgument {
    std::string name;  // the game passes an empty name
    bool asBool = false;
    float asFloat = 0;
    std::int32_t asInt = 0;
    std::uint32_t asUInt = 0;
};

class G_TROPHY {
public:
    enum class ValueType { BOOL = 0, FLOAT = 1, INT = 2, UINT = 3 };
    enum class Operator { GREATER = 0, LESS = 1, EQUAL = 2, NOT_EQUAL = 3, GREATER_EQUAL = 4, LESS_EQUAL = 5 };

    struct Condition {
        std::string name;
        ValueType type = ValueType::BOOL;
        Operator op = Operator::GREATER_EQUAL;
        trophyArgument value;  // only the form of `type` is filled

        // 0 for an argument of another name; 0 or 1 for the comparisons;
        // A / V towards a target for "==" and ">=" (whole numbers truncate).
        // A target of 0 is met (1) or not (0), never divided by.
        float progress(const trophyArgument& argument) const;
    };

    std::string name;
    std::string gcId;
    std::string desc;
    std::string imageOpen;   // picture shown when earned
    std::string imageClose;  // picture shown when not
    std::int32_t bonus = 0;
    bool earned = false;
    std::vector<Condition> conditions;

    // Reads one trophy element; empty on success, otherwise what is wrong.
    std::string load(const pugi::xml_node& element);
    // True when the trophy became earned now; an earned trophy, or one
    // without exactly one condition, never does.
    bool evaluate(const trophyArgument& argument);
};

}  // namespace nonograms
