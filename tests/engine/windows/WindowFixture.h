#pragma once
// Windows on the recording device: a window class that logs its hooks, a
// manager, and steps of a fixed frame time. Window files are written inline;
// "btn" is a 500 x 40 strip of five button pictures, so a button is 100 x 40
// with its top left corner on the window's position.

#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindowRegistry.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

namespace KAD::test {

class LoggingWindow : public KCWindow {
public:
    void readAttributes(const pugi::xml_node&) override { log.push_back("attributes"); }
    void onGuiLoaded(const pugi::xml_node& gui) override { log.push_back(gui ? "gui" : "no gui"); }
    void readSettings(const pugi::xml_node& settings) override {
        log.push_back(std::string("settings ") + settings.attribute("from").value());
    }
    void onBeforeShow() override { log.push_back("beforeShow"); }
    void onShowStarted() override { log.push_back("showStarted"); }
    void onShown() override { log.push_back("shown"); }
    void onBeforeHide() override { log.push_back("beforeHide"); }
    int onHideStarted() override {
        log.push_back("hideStarted");
        return 7;
    }
    void onHidden() override { log.push_back("hidden"); }
    void onActivated() override { log.push_back("activated"); }
    void onDeactivated() override { log.push_back("deactivated"); }
    void onResourcesLoaded() override { log.push_back("loaded"); }
    void onResourcesReleased() override { log.push_back("released"); }
    void onFrame() override { ++frames; }
    void onCommand(int id) override {
        commands.push_back(id);
        if (commandHook) commandHook(id);
    }

    std::vector<std::string> log;
    std::vector<int> commands;
    int frames = 0;
    std::function<void(int)> commandHook;
};

inline constexpr float kStep = 0.125f;  // exact in binary, so timelines are exact

class WindowTest : public GuiTest {
protected:
    WindowTest() {
        KCWindowRegistry::add("TEST_WINDOW", &constructWindow<LoggingWindow>);
        textures.define("btn", 500, 40);
        textures.define("shade", 64, 64);
    }

    // A window of the logging class read from the element's text.
    static std::unique_ptr<LoggingWindow> readWindow(const std::string& xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        auto window = std::make_unique<LoggingWindow>();
        window->read(document.first_child());
        return window;
    }
    LoggingWindow* create(const std::string& xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        return static_cast<LoggingWindow*>(manager.createWindow(document.first_child(), "inline"));
    }
    static void steps(KCWindow& window, int count) {
        gFrameDelta = kStep;
        for (int i = 0; i < count; ++i) window.update();
    }
    void steps(int count) {
        gFrameDelta = kStep;
        for (int i = 0; i < count; ++i) manager.update();
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const KCWindow* window : manager.shownWindows()) names.push_back(window->name());
        return names;
    }
    // Pointer to (x, y), then a full left click through the manager.
    void clickAt(int x, int y) {
        pointTo(x, y);
        manager.mouseMove();
        pressLeft();
        manager.buttonDown(VK_LBUTTON);
        releaseLeft();
        manager.buttonUp(VK_LBUTTON);
    }

    KCWindowManager manager;
};

}  // namespace KAD::test
