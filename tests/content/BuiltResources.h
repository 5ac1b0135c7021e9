#pragma once
// The data the build made in bin/Resources, reached through the resource
// cache the way the game reaches it: references are resolved in the mounted
// repositories, XML documents are parsed by the cache.

#include "engine/resources/KCResourceCache.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>
#include <string>

class BuiltResources : public ::testing::Test {
protected:
    static std::string root();

    void SetUp() override;
    void TearDown() override;

    // The parsed document of a reference; null when the cache has no such file.
    const pugi::xml_document* xml(const std::string& reference);
    // The file a reference names, empty when the cache has no such file.
    std::string fileOf(const std::string& reference);
    // Names of the fonts listed in the font registry's file.
    std::set<std::string> registeredFonts();
    // The animation description `element` names a texture that exists, whose
    // size divides into its grid, with a frame count that the grid holds, and
    // plays once (the cell contents and marks rest on their last frame).
    void expectOneShotAnimation(const pugi::xml_node& element, const std::string& what);

    KAD::KCResourceCache cache{root(), nullptr, nullptr};

private:
    std::set<const pugi::xml_document*> acquired_;
};
