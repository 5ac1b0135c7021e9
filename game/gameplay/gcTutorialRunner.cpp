/*
 * Loads each tutorial level's step windows once, keyed by level name, then shows those windows one
 * at a time on request. buildTutorials must run first: it stores the window manager, creates every
 * kept step window, hands it this runner and records the windows' names in order. showStep looks a
 * step up by name, closes the window shown before, opens or queues the new one and remembers the
 * tutorial, step index and window. nextStep and restart just call showStep again from that
 * remembered position. Until buildTutorials has run, showStep only hides.
 */
#include "game/gameplay/gcTutorialRunner.h"

#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcWindow_TutorialStep.h"
#include "game/progression/KCPackList.h"

#include <cstdio>

namespace nonograms {

namespace {

// Lets steps() return a reference even for a name that has no tutorial.
const std::vector<std::string> kNoSteps;

// The file name of a resource reference "FOLDER FILE".
std::string fileNameOf(const std::string& reference) {
    // "FOLDER FILE" gives "FILE"; a reference with no space is taken whole.
    const std::size_t space = reference.rfind(' ');
    return space == std::string::npos ? reference : reference.substr(space + 1);
}

}  // namespace

bool gcTutorialRunner::keepsFile(const std::string& fileName, const std::string& postfix) {
    const std::size_t underscore = fileName.find('_');
    if (underscore == std::string::npos) return true;
    const std::size_t dot = fileName.find('.');
    // With "step1_hd.xml" and postfix "_hd", the underscore is at 5 and the dot at 8, so "_hd" is
    // compared and the file is kept. A dot before the underscore is ignored, and the text runs to
    // the end.
    const std::size_t end = dot == std::string::npos || dot < underscore ? std::string::npos : dot;
    return fileName.substr(underscore, end == std::string::npos ? std::string::npos : end - underscore) == postfix;
}

void gcTutorialRunner::buildTutorials(const KCPackList& packs, KAD::KCWindowManager& windows,
                                      const std::string& postfix) {
    windows_ = &windows;
    for (const auto& pack : packs.group(KCPack::TUTORIAL)) {
        for (const auto& level : pack->levels) {
            std::vector<std::string> names;
            for (const std::string& file : level->tutorialFiles) {
                // The filter looks at the file name only, never at the folder part of the
                // reference.
                if (!keepsFile(fileNameOf(file), postfix)) continue;
                KAD::KCWindow* window = windows.createWindow(file);
                auto* step = dynamic_cast<gcWindow_TutorialStep*>(window);
                if (step == nullptr) {
                    // A step the runner cannot drive would stall the level; it is left out, loudly.
                    std::fprintf(stderr, "tutorial: %s is not a tutorial step window\n", file.c_str());
                    continue;
                }
                step->setRunner(this);
                names.push_back(step->name());
            }
            // A level whose steps were all filtered out or rejected gets no entry, so hasTutorial
            // is false for it. A second level with the same name replaces the first level's list.
            if (!names.empty()) tutorials_[level->property(gcLevelKey::NAME).asString] = std::move(names);
        }
    }
}

const std::vector<std::string>& gcTutorialRunner::steps(const std::string& name) const {
    const auto found = tutorials_.find(name);
    return found == tutorials_.end() ? kNoSteps : found->second;
}

bool gcTutorialRunner::hasTutorial(const std::string& name) const { return tutorials_.count(name) != 0; }

void gcTutorialRunner::showStep(const std::string& name, int n) {
    const std::vector<std::string>& names = steps(name);
    // The path past the last step leaves currentTutorial_ and currentStep_ as they were, so
    // restart still finds the tutorial afterwards.
    if (windows_ == nullptr || n < 0 || static_cast<std::size_t>(n) >= names.size()) {
        hideCurrent();
        return;
    }
    auto* step = dynamic_cast<gcWindow_TutorialStep*>(windows_->findWindow(names[n]));
    if (step == nullptr) {
        hideCurrent();
        return;
    }
    // Asking again for the visible step replays it in place rather than closing and reopening it.
    if (step == currentStepWindow_ && step->visible()) {
        step->replayStart();
    } else {
        hideCurrent();
        // A step window already in the manager's stack is queued by name instead of opened a
        // second time.
        if (step->inStack()) {
            windows_->queueWindow(step->name());
        } else {
            windows_->openWindow(step->name());
        }
    }
    currentStepWindow_ = step;
    currentTutorial_ = name;
    currentStep_ = n;
}

void gcTutorialRunner::nextStep() { showStep(currentTutorial_, currentStep_ + 1); }

void gcTutorialRunner::close() {
    hideCurrent();
    currentTutorial_.clear();
    currentStep_ = 0;
}

void gcTutorialRunner::restart() { showStep(currentTutorial_, 0); }

void gcTutorialRunner::hideCurrent() {
    // Windows are closed by name through the manager, never directly.
    if (currentStepWindow_ != nullptr && windows_ != nullptr) windows_->closeWindow(currentStepWindow_->name());
    currentStepWindow_ = nullptr;
}

}  // namespace nonograms
