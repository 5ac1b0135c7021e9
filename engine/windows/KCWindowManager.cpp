/*
 * Owns every window built from window files and keeps shown_, the shown windows front to back,
 * ordered by layer with the newest first within a layer. Files come through the resource cache; a
 * window is made by the registry for its type or, for named windows, by the fallback factory.
 * Opening loads resources, starts the show and puts the window in pending_; WalkGuard counts
 * nested walks over shown_, so a window joins shown_ only when the outermost walk ends, and clear
 * waits while any walk runs. A window whose update returns 0 leaves shown_, which recomputes
 * activity and advances the open queue.
 */
#include "engine/windows/KCWindowManager.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KLoadError.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/platform/KKeyStates.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowRegistry.h"

#include <algorithm>
#include <cstdio>

namespace KAD {

// Marks a walk over the shown list; windows opened meanwhile wait in the
// pending list, which the outermost walk adds when it ends.
class KCWindowManager::WalkGuard {
public:
    // Only the outermost guard's end adds the pending windows, so shown_ never changes under an
    // index loop that is still running.
    explicit WalkGuard(KCWindowManager& manager) : manager_(manager) { ++manager_.dispatching_; }
    ~WalkGuard() {
        if (--manager_.dispatching_ == 0) manager_.addPending();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    KCWindowManager& manager_;
};

namespace {

// The window file's document, counted out of the cache, or null after the
// load error message.
pugi::xml_document* acquireDocument(const std::string& reference) {
    KCResourceCache* cache = resourceCache();
    pugi::xml_document* document = cache != nullptr ? cache->acquireXml(reference) : nullptr;
    // A document without a root element counts as a load failure, and its reference goes back to
    // the cache.
    if (document != nullptr && document->first_child()) return document;
    if (document != nullptr) cache->release(document);
    showLoadError(reference);
    return nullptr;
}

}  // namespace

KCWindowManager::~KCWindowManager() {
    // clear does nothing while dispatching_ is above zero; zeroing it makes the destructor always
    // empty the lists.
    dispatching_ = 0;
    clear();
}

bool KCWindowManager::loadWindowList(const std::string& reference) {
    // Without a fallback factory the list is not read at all.
    if (!fallback_) return false;
    pugi::xml_document* document = acquireDocument(reference);
    if (document == nullptr) return false;
    bool complete = true;
    for (const pugi::xml_node& entry : document->first_child().children()) {
        // Entries without "file" are skipped; a failed window does not stop the rest but makes the
        // result false.
        if (entry.attribute("file") && createWindow(entry.attribute("file").value()) == nullptr) complete = false;
    }
    resourceCache()->release(document);
    return complete;
}

KCWindow* KCWindowManager::createWindow(const std::string& reference) {
    pugi::xml_document* document = acquireDocument(reference);
    if (document == nullptr) return nullptr;
    KCWindow* window = createWindow(document->first_child(), reference);
    resourceCache()->release(document);
    return window;
}

KCWindow* KCWindowManager::createWindow(const pugi::xml_node& element, const std::string& origin) {
    std::unique_ptr<KCWindow> window = construct(element, origin);
    if (window == nullptr) return nullptr;
    window->setManager(this);
    // Set before read, so every window's runCommand plays through the manager's click sound.
    window->callbacks.clickSound = clickSound_;
    window->read(element);
    // Localized after read, since read builds the GUI.
    localize(window->gui().root());
    windows_.push_back(std::move(window));
    return windows_.back().get();
}

// The fallback serves only files that name their window, so a stray file
// of unknown type never becomes an anonymous window.
std::unique_ptr<KCWindow> KCWindowManager::construct(const pugi::xml_node& element, const std::string& origin) const {
    const std::string type = attrText(element, "_type");
    std::unique_ptr<KCWindow> window;
    // A registered type wins over the fallback.
    if (const KWindowConstructor constructor = KCWindowRegistry::find(type)) {
        window = constructor();
    } else if (fallback_ && element.attribute("_name")) {
        window = fallback_(type);
    }
    if (window == nullptr) {
        std::fprintf(stderr, "Window file \"%s\": no window class for type \"%s\"; skipped.\n", origin.c_str(),
                     type.c_str());
    }
    return window;
}

// Label texts in window files are string ids.
void KCWindowManager::localize(KC_GUI_OBJECT& object) const {
    const KCStringTable* strings = stringTable();
    if (strings == nullptr) return;
    if (object.type == GUI_TYPE::WLABEL) {
        auto& label = static_cast<KC_GUI_WLABEL&>(object);
        label.setText(strings->lookup(utf16ToUtf8(label.text())));
    }
    for (KC_GUI_OBJECT* child : object.children()) localize(*child);
}

KCWindow* KCWindowManager::findWindow(const std::string& name) const {
    for (const std::unique_ptr<KCWindow>& window : windows_) {
        if (window->name() == name) return window.get();
    }
    return nullptr;
}

KCWindow* KCWindowManager::findShownWindow(const std::string& name) const {
    for (KCWindow* window : shown_) {
        if (window->name() == name) return window;
    }
    return nullptr;
}

KCWindow* KCWindowManager::openWindow(const std::string& name, bool instant) {
    KCWindow* window = findWindow(name);
    if (window != nullptr) open(window, instant);
    return window;
}

void KCWindowManager::open(KCWindow* window, bool instant) {
    // An open outside any walk still ends its own guard, which adds the window to shown_ at once.
    if (window->visible()) return;
    WalkGuard walk(*this);
    if (!window->loaded()) window->loadResources();
    window->show(instant);
    pending_.push_back(window);
}

bool KCWindowManager::closeWindow(const std::string& name, bool instant) {
    KCWindow* window = findShownWindow(name);
    // A window opened during a walk is still only pending, so it is looked for there too.
    if (window == nullptr) {
        const auto waiting =
            std::find_if(pending_.begin(), pending_.end(), [&name](const KCWindow* w) { return w->name() == name; });
        if (waiting == pending_.end()) return false;
        window = *waiting;
    }
    window->hide(instant);
    return true;
}

void KCWindowManager::queueWindow(const std::string& name) {
    KCWindow* window = findWindow(name);
    // The front of the queue is the window showing; removeFinished opens the next. Example:
    // queueing A then B opens A at once and B when A's hide finishes. An unknown name with an
    // empty queue opens and queues nothing.
    if (queue_.empty()) openWindow(name);
    if (window != nullptr) queue_.push_back(window);
}

KCWindow* KCWindowManager::openConfirm(const std::string& name, KIConfirmWindow::ResultHandler handler) {
    KCWindow* window = findWindow(name);
    auto* confirm = dynamic_cast<KIConfirmWindow*>(window);
    if (confirm == nullptr) return nullptr;
    open(window, false);
    // The handler is set after the show has started.
    confirm->setResultHandler(std::move(handler));
    return window;
}

bool KCWindowManager::releaseWindow(const std::string& name) {
    KCWindow* window = findWindow(name);
    if (window == nullptr) return false;
    window->releaseResources();
    return true;
}

bool KCWindowManager::loadWindowResources(const std::string& name) {
    KCWindow* window = findWindow(name);
    if (window == nullptr) return false;
    window->loadResources();
    return true;
}

void KCWindowManager::addPending() {
    while (!pending_.empty()) {
        std::vector<KCWindow*> batch;
        batch.swap(pending_);
        // Raised so that guards inside insertShown (recomputeActivity) do not add pending windows
        // recursively; windows opened by hooks here land in a fresh pending_ and form the next
        // batch.
        ++dispatching_;
        // A window closed again before its turn has nothing to show.
        for (KCWindow* window : batch) {
            if (window->visible()) insertShown(window);
        }
        --dispatching_;
    }
}

// The strict order: front, activity when modal, then the stable sort by
// layer, so the newest window leads its layer.
void KCWindowManager::insertShown(KCWindow* window) {
    // Example: shown_ A (layer 1), B (layer 0); inserting C (layer 0) gives C, A, B, then the
    // stable sort gives A, C, B, so C leads layer 0 behind A.
    shown_.erase(std::remove(shown_.begin(), shown_.end(), window), shown_.end());
    shown_.insert(shown_.begin(), window);
    if (window->modal()) recomputeActivity();
    std::stable_sort(shown_.begin(), shown_.end(),
                     [](const KCWindow* a, const KCWindow* b) { return a->layer() > b->layer(); });
    playHook("open." + window->name());
}

// Hooks run from here may open windows; they join after the pass.
void KCWindowManager::recomputeActivity() {
    WalkGuard walk(*this);
    bool behindModal = false;
    // Front to back: each window up to and including the first modal one is active, all behind it
    // inactive.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        KCWindow* window = shown_[i];
        window->setActive(!behindModal);
        if (window->modal()) behindModal = true;
    }
}

void KCWindowManager::removeFinished(KCWindow* window) {
    shown_.erase(std::remove(shown_.begin(), shown_.end(), window), shown_.end());
    playHook("close." + window->name());
    if (window->modal()) recomputeActivity();
    if (queue_.empty() || queue_.front() != window) return;
    queue_.pop_front();
    if (!queue_.empty()) open(queue_.front(), false);
}

void KCWindowManager::update() {
    WalkGuard walk(*this);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        KCWindow* window = shown_[i];
        // After a removal the index no longer matches shown_, so the remaining windows wait for
        // the next frame.
        if (window->update() == 0) {
            removeFinished(window);
            break;
        }
    }
}

// The focus ring is drawn with its window, so windows in front cover it.
void KCWindowManager::render() {
    WalkGuard walk(*this);
    const std::vector<KCWindow*> keyed = focus_.active() ? keyWindows() : std::vector<KCWindow*>();
    // Back to front, so front windows are drawn over the ones behind.
    for (std::size_t i = shown_.size(); i-- > 0;) {
        shown_[i]->render();
        if (!keyed.empty()) focus_.drawRing(shown_[i], keyed);
    }
}

std::vector<KCWindow*> KCWindowManager::keyWindows() const {
    std::vector<KCWindow*> windows;
    bool modal = false;
    for (KCWindow* window : shown_) {
        if (window->closed()) continue;
        // A window in transition takes no keys, yet a modal one still stops the walk.
        if (!window->inTransition()) windows.push_back(window);
        if (window->modal()) {
            modal = true;
            break;
        }
    }
    // With modalKeysOnly_ set, the focus gets keys only while a modal window is shown.
    if (modalKeysOnly_ && !modal) windows.clear();
    return windows;
}

bool KCWindowManager::buttonDown(int code) {
    if (code == VK_LBUTTON || code == VK_RBUTTON || code == VK_MBUTTON) return walkInput(Input::DOWN, code);
    return keyDown(code);
}

// Escape, Tab, Enter and the page keys belong to the focus first: a hovered
// box would take any key. The widgets get the rest first (a line box moves
// its caret with the arrows); the focus what they leave. Behind a modal
// window nothing reaches the game.
bool KCWindowManager::keyDown(int code) {
    WalkGuard walk(*this);
    const KS_INPUT* input = inputState();
    // Shift counts when its key is down or the shift mark is set.
    const bool shift = input != nullptr && (KAD::keyDown(input->keys[VK_SHIFT]) || input->keys[VK_SHIFT_MARK] != 0);
    const bool menuKey =
        code == VK_ESCAPE || code == VK_TAB || code == VK_RETURN || code == VK_PRIOR || code == VK_NEXT;
    if (menuKey) {
        const std::vector<KCWindow*> windows = keyWindows();
        if (!windows.empty() && focus_.key(code, shift, windows)) return true;
    }
    bool modal = false;
    // The windows get the key front to back, stopping after the first modal one.
    for (std::size_t i = 0; i < shown_.size() && !modal; ++i) {
        KCWindow* window = shown_[i];
        if (window->onButtonDown(code)) return true;
        modal = window->modal();
    }
    // A menu key the focus left is taken only when a modal window was reached.
    if (menuKey) return modal;
    const std::vector<KCWindow*> windows = keyWindows();
    return (!windows.empty() && focus_.key(code, shift, windows)) || modal;
}
bool KCWindowManager::buttonUp(int code) { return walkInput(Input::UP, code); }
bool KCWindowManager::mouseMove() { return walkInput(Input::MOVE, 0); }

// A modal window ends the walk even when it took nothing: the windows
// behind it get no input.
bool KCWindowManager::walkInput(Input kind, int code) {
    WalkGuard walk(*this);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        KCWindow* window = shown_[i];
        bool took = false;
        switch (kind) {
            case Input::DOWN:
                took = window->onButtonDown(code);
                break;
            case Input::UP:
                took = window->onButtonUp(code);
                if (took && window->lastElementId()) {
                    // The hook is named "click.", the window name, ".", then the element id.
                    playHook("click." + window->name() + "." + std::to_string(*window->lastElementId()));
                }
                break;
            case Input::MOVE:
                took = window->onMouseMove();
                break;
        }
        if (took || window->modal()) return true;
    }
    return false;
}

void KCWindowManager::clear() {
    // The lists are kept while a walk runs over them.
    if (dispatching_ > 0) return;
    shown_.clear();
    pending_.clear();
    queue_.clear();
    windows_.clear();
}

void KCWindowManager::playHook(const std::string& sound) const {
    // The hook is copied before it is called.
    if (const SoundHook hook = soundHook_) hook(sound);
}

}  // namespace KAD
