/*
 * Parses one trophy element from XML and decides whether a value computed by the game earns that
 * trophy. load reads the trophy's texts and bonus, then turns each condition element into a
 * Condition. It maps the type and operator texts through the name tables and parses the value in
 * the form of its type. evaluate passes the argument to the single condition's progress and sets
 * earned once the result reaches 1; after that it returns false on every later call. progress
 * either compares the two values or, for "==" and ">=", divides toward the target.
 */
#include "game/progression/G_TROPHY.h"

#include "engine/resources/KXmlValue.h"

#include <charconv>
#include <cstring>
#include <utility>

namespace nonograms {

namespace {

// Type names as the value_type attribute spells them; load reads an unknown name as BOOL.
constexpr std::pair<const char*, G_TROPHY::ValueType> TYPE_NAMES[] = {{"bool", G_TROPHY::ValueType::BOOL},
                                                                      {"float", G_TROPHY::ValueType::FLOAT},
                                                                      {"int", G_TROPHY::ValueType::INT},
                                                                      {"uint", G_TROPHY::ValueType::UINT}};
// Operator texts as the operator attribute spells them; load reads an unknown text as ">=".
constexpr std::pair<const char*, G_TROPHY::Operator> OPERATOR_NAMES[] = {
    {">", G_TROPHY::Operator::GREATER},        {"<", G_TROPHY::Operator::LESS},
    {"==", G_TROPHY::Operator::EQUAL},         {"!=", G_TROPHY::Operator::NOT_EQUAL},
    {">=", G_TROPHY::Operator::GREATER_EQUAL}, {"<=", G_TROPHY::Operator::LESS_EQUAL}};

// Scans the table for an exact, case-sensitive match and returns the fallback when nothing
// matches, so an unknown text is never an error.
template <class T, std::size_t N>
T lookup(const std::pair<const char*, T> (&names)[N], const std::string& text, T fallback) {
    for (const auto& [name, value] : names) {
        if (text == name) return value;
    }
    return fallback;
}

// The whole text must be the number: a typo in a target is an error, not 0.
template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    // from_chars accepts no leading spaces and no "+" sign. "12x" stops at "x", so stop differs
    // from end and the parse fails. A value too large for T returns result_out_of_range and also
    // fails.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

bool readValue(const std::string& text, G_TROPHY::Condition& condition) {
    switch (condition.type) {
        case G_TROPHY::ValueType::BOOL:
            // The bool form never fails: any text becomes true or false.
            condition.value.asBool = KAD::textToBool(text);
            return true;
        case G_TROPHY::ValueType::FLOAT:
            return parseNumber(text, condition.value.asFloat);
        case G_TROPHY::ValueType::INT:
            return parseNumber(text, condition.value.asInt);
        case G_TROPHY::ValueType::UINT:
            return parseNumber(text, condition.value.asUInt);
    }
    // Reached only for a type value outside the enum.
    return false;
}

// Returns 1 or 0 as a float so that progress can apply the same "at least 1" test to every result.
template <class T>
float compare(G_TROPHY::Operator op, T a, T v) {
    switch (op) {
        case G_TROPHY::Operator::GREATER:
            return a > v ? 1.0f : 0.0f;
        case G_TROPHY::Operator::LESS:
            return a < v ? 1.0f : 0.0f;
        case G_TROPHY::Operator::NOT_EQUAL:
            return a != v ? 1.0f : 0.0f;
        case G_TROPHY::Operator::LESS_EQUAL:
            return a <= v ? 1.0f : 0.0f;
        case G_TROPHY::Operator::EQUAL:
            return a == v ? 1.0f : 0.0f;
        case G_TROPHY::Operator::GREATER_EQUAL:
            return a >= v ? 1.0f : 0.0f;
    }
    return 0.0f;
}

// Only these two operators report partial progress; the other four are all-or-nothing.
bool measuresTowardsTarget(G_TROPHY::Operator op) {
    return op == G_TROPHY::Operator::EQUAL || op == G_TROPHY::Operator::GREATER_EQUAL;
}

}  // namespace

float G_TROPHY::Condition::progress(const trophyArgument& argument) const {
    // The names must match exactly, or the argument does not concern this condition at all.
    if (argument.name != name) return 0.0f;
    switch (type) {
        case ValueType::BOOL:
            // A fraction of a bool has no meaning, so "==" and ">=" both mean plain equality here.
            return measuresTowardsTarget(op) ? (argument.asBool == value.asBool ? 1.0f : 0.0f)
                                             : compare(op, argument.asBool, value.asBool);
        case ValueType::FLOAT:
            if (!measuresTowardsTarget(op) || value.asFloat == 0.0f)
                return compare(op, argument.asFloat, value.asFloat);
            // Target 10 with argument 4 gives 0.4; argument 12 gives 1.2, which counts as met.
            return argument.asFloat / value.asFloat;
        case ValueType::INT:
            if (!measuresTowardsTarget(op) || value.asInt == 0) return compare(op, argument.asInt, value.asInt);
            // Widening to int64 before dividing keeps INT32_MIN / -1 from overflowing. Target 10
            // with argument 7 gives 0, and argument 25 gives 2.
            return static_cast<float>(std::int64_t{argument.asInt} / value.asInt);
        case ValueType::UINT:
            if (!measuresTowardsTarget(op) || value.asUInt == 0) return compare(op, argument.asUInt, value.asUInt);
            // Unsigned division: target 10 with argument 9 gives 0, so partial progress shows 0
            // until the target is reached.
            return static_cast<float>(argument.asUInt / value.asUInt);
    }
    return 0.0f;
}

std::string G_TROPHY::load(const pugi::xml_node& element) {
    name = KAD::attrText(element, "name");
    // Returns before any other field or condition is read.
    if (name.empty()) return "a trophy has no name";
    gcId = KAD::attrText(element, "gc_id");
    desc = KAD::attrText(element, "desc");
    imageOpen = KAD::attrText(element, "image_open");
    imageClose = KAD::attrText(element, "image_close");
    bonus = KAD::attrInt(element, "bonus");
    for (const pugi::xml_node node : element.children("condition")) {
        // A condition without all three attributes is skipped without an error and does not count
        // toward the one-condition rule.
        if (!node.attribute("value_type") || !node.attribute("value") || !node.attribute("operator")) continue;
        Condition condition;
        condition.name = KAD::attrText(node, "name");
        condition.type = lookup(TYPE_NAMES, KAD::attrText(node, "value_type"), ValueType::BOOL);
        condition.op = lookup(OPERATOR_NAMES, KAD::attrText(node, "operator"), Operator::GREATER_EQUAL);
        // The first value that fails to parse rejects the whole trophy, even when other conditions
        // are valid.
        if (!readValue(KAD::attrText(node, "value"), condition)) {
            return "the trophy \"" + name + "\" has a condition value that is not a number of its type";
        }
        conditions.push_back(condition);
    }
    // Both no usable condition and two or more fail. The fields read above stay set even so.
    if (conditions.size() != 1) return "the trophy \"" + name + "\" needs exactly one condition";
    return {};
}

bool G_TROPHY::evaluate(const trophyArgument& argument) {
    // load may have failed, so the condition count is checked again here before front() is used.
    if (earned || conditions.size() != 1) return false;
    // Progress 1.2 sets earned. This call returns true only because earned was false on entry.
    earned = conditions.front().progress(argument) >= 1.0f;
    return earned;
}

}  // namespace nonograms
