#pragma once
// One on-screen control of the play scene. The scene passes every control the
// pointer, the updates, the draws and the "control" messages; a control that
// used the input answers kUsed, and reports what the player did to its
// delegates. Common file content: an optional "background" sprite and a
// "TRANSFORM" that places the control (the parent of its drawables).

#include "engine/core/gListener.h"
#include "engine/graphics/G_SPRITE.h"
#include "game/gameplay/gcControl_Delegate.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

namespace nonograms {

class gcControl_Base : public KAD::gListener {
public:
    // The answer of a control that used the input.
    static constexpr int kUsed = -109;

    explicit gcControl_Base(std::string name);
    ~gcControl_Base() override;
    gcControl_Base(const gcControl_Base&) = delete;
    gcControl_Base& operator=(const gcControl_Base&) = delete;

    // Reads the common content and then the control's own from the file's
    // document element; false, with problem(), when it is unusable.
    bool load(const pugi::xml_node& root);
    const std::string& problem() const { return problem_; }

    virtual void setBlocked(bool blocked) { blocked_ = blocked; }
    virtual void controlDraw() const;
    virtual int controlUpdate() { return 0; }
    virtual int onPointerMove() { return 0; }
    virtual int onPointerRelease(int /*button*/) { return 0; }
    virtual int onPointerPress(int /*button*/) { return 0; }
    virtual void relayout() {}
    virtual void controlShow();
    virtual void controlHide();
    // The parts after "control"; acted on only when the first is this control's name.
    virtual void onControlMessage(const std::vector<std::string>& parts);
    // A message text, split on "::".
    void onControlText(const std::string& text);
    virtual void onLevelStart() {}

    void addDelegate(gcControl_Delegate* delegate);
    const std::string& name() const { return name_; }
    bool blocked() const { return blocked_; }
    bool shown() const { return shown_; }
    bool visible() const { return visible_; }

protected:
    // The control's own part of its file; an empty string or the problem.
    virtual std::string controlLoad(const pugi::xml_node& root) = 0;
    // Its own messages, the name already matched and removed; false when unknown.
    virtual bool onOwnMessage(const std::vector<std::string>& /*parts*/) { return false; }
    void tellDelegates(int code) const;
    void drawBackground() const;

    KAD::KS_TRANSFORM3_AUTO transform_;

private:
    void levelStarted();

    std::string name_;
    std::string problem_;
    bool blocked_ = false;
    std::optional<KAD::G_SPRITE> background_;
    bool shown_ = false;
    bool visible_ = true;
    std::vector<gcControl_Delegate*> delegates_;
};

}  // namespace nonograms
