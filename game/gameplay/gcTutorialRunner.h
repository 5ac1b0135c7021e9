#pragma once
// Runs the scripted steps of the tutorial levels: every tutorial level's
// step windows are loaded once at start-up and shown one after another
// while that level is played.

#include <map>
#include <string>
#include <vector>

namespace KAD {
class KCListenerList;
class KCWindow;
class KCWindowManager;
}  // namespace KAD

namespace nonograms {

class KCPackList;

class gcTutorialRunner {
public:
    // Loads the step windows of every level of every tutorial pack. Of a
    // level's step files only those whose name has no "_", or whose text from
    // the first "_" up to the first "." is the postfix, are kept, so one
    // folder serves several editions.
    void buildTutorials(const KCPackList& packs, KAD::KCWindowManager& windows, const std::string& postfix);
    // Shows step n of the named tutorial; past the last step (or for an
    // unknown name) the shown step is hidden and the tutorial ends. The
    // shown step asked again replays its start without being hidden.
    void showStep(const std::string& name, int n);
    void nextStep();
    // Hides the shown step and forgets the tutorial (the level closed).
    void close();
    // Back to the first step of the running tutorial.
    void restart();
    bool hasTutorial(const std::string& name) const;
    // The play scene's puzzle events (moves, cancelled selections), heard by
    // the shown step besides the game's own events; null while no level is
    // loaded.
    void setPuzzleEvents(KAD::KCListenerList* events) { puzzleEvents_ = events; }
    KAD::KCListenerList* puzzleEvents() const { return puzzleEvents_; }
    const std::string& currentTutorial() const { return currentTutorial_; }
    int currentStep() const { return currentStep_; }
    KAD::KCWindow* currentStepWindow() const { return currentStepWindow_; }
    // The step window names of a tutorial, in order; empty for an unknown name.
    const std::vector<std::string>& steps(const std::string& name) const;

    // Whether a step file's name suits the postfix (see buildTutorials).
    static bool keepsFile(const std::string& fileName, const std::string& postfix);

private:
    void hideCurrent();

    KAD::KCWindowManager* windows_ = nullptr;
    KAD::KCListenerList* puzzleEvents_ = nullptr;
    KAD::KCWindow* currentStepWindow_ = nullptr;
    std::map<std::string, std::vector<std::string>> tutorials_;
    std::string currentTutorial_;
    int currentStep_ = 0;
};

}  // namespace nonograms
