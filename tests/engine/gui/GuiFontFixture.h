#pragma once
// A GUI test with a resource cache over a temporary folder that holds one
// small BMFont document, "font.xml": every letter, digit, space, "?" and "|"
// advances 10 pixels; its page "font.png" and the widgets' textures are
// blank textures of the sizes the tests define.

#include "GuiFixture.h"
#include "engine/resources/KCResourceCache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace KAD::test {

class GuiFontTest : public GuiTest {
protected:
    GuiFontTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "guifont-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::ofstream(folder_ + "/font.xml") << fontDocument();
        cache_ = std::make_unique<KCResourceCache>(folder_ + "/", &device, nullptr);
        cache_->mount("");
        setResourceCache(cache_.get());
        textures.define("font.png", 256, 256);
    }
    ~GuiFontTest() override {
        setResourceCache(nullptr);
        cache_.reset();
        std::filesystem::remove_all(folder_);
    }

    static std::string fontDocument() {
        std::string chars;
        auto add = [&](int code) {
            chars += "<char id=\"" + std::to_string(code) +
                     "\" x=\"0\" y=\"0\" width=\"8\" height=\"12\" xoffset=\"0\" yoffset=\"0\" xadvance=\"10\"/>";
        };
        for (int c = 'A'; c <= 'Z'; ++c) add(c);
        for (int c = 'a'; c <= 'z'; ++c) add(c);
        for (int c = '0'; c <= '9'; ++c) add(c);
        for (int c : {' ', '?', '|', '%'}) add(c);
        return "<font><common lineHeight=\"16\" base=\"12\" scaleW=\"256\" scaleH=\"256\"/><chars>" + chars +
               "</chars></font>";
    }

private:
    std::string folder_;
    std::unique_ptr<KCResourceCache> cache_;
};

}  // namespace KAD::test
