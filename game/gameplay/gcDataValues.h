#pragma once
// Checked reading of the numbers in the play scene's layout files. A value
// that is missing, not a number, not finite or outside what can be drawn
// makes the file unusable: the first such value is kept as the problem, and
// the reading goes on with a harmless value so the caller needs one check.

#include <pugixml.hpp>

#include <glm/vec2.hpp>

#include <string>

namespace nonograms {

class gcDataValues {
public:
    // `file` names the file in problems ("gameplay.ambient").
    explicit gcDataValues(std::string file) : file_(std::move(file)) {}

    float real(const pugi::xml_node& node, const char* name, float lo, float hi);
    int integer(const pugi::xml_node& node, const char* name, int lo, int hi);
    glm::vec2 realPair(const pugi::xml_node& node, const char* name, float lo, float hi);
    glm::ivec2 intPair(const pugi::xml_node& node, const char* name, int lo, int hi);
    // A colour of four numbers 0..255, alpha first.
    std::uint32_t color(const pugi::xml_node& node, const char* name);
    // A required child element; a missing one is a problem.
    pugi::xml_node child(const pugi::xml_node& node, const char* name);
    // A problem found by the caller (an unreadable picture), kept when first.
    void fail(const std::string& what);

    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    // The attribute's text split into `count` numbers within [lo, hi].
    bool numbers(const pugi::xml_node& node, const char* name, int count, double lo, double hi, double* out);
    void fail(const pugi::xml_node& node, const char* name, const std::string& what);

    std::string file_;
    std::string problem_;
};

}  // namespace nonograms
