#pragma once
// A tree of widgets read from a "GUI" element, with its textures held while
// its window is open. It draws layer by layer (all objects at one depth,
// then the next), with objects of equal texture made neighbours so the
// device can batch them, and runs the input passes from its root.

#include "engine/gui/KC_GUI_OBJECT.h"

#include <pugixml.hpp>

#include <vector>

namespace KAD {

class KCGuiLayout {
public:
    KCGuiLayout();

    // Builds every child element as a widget under the root, then the layers.
    void load(const pugi::xml_node& gui);
    // Regroups the objects of the tree by depth and texture; needed after
    // the tree changes shape.
    void rebuildLayers();

    // Textures of the root, then of each object, parents first; then the
    // layers are grouped by the textures now held.
    void open();
    void close();
    void draw();
    void update();
    // The passes from the root; each result is kept as the last event.
    KS_GUI_EVENT* pointerMoved();
    KS_GUI_EVENT* buttonPressed();
    KS_GUI_EVENT* buttonReleased();

    KC_GUI_OBJECT* find(int id) { return root_.findById(id); }
    KC_GUI_OBJECT& root() { return root_; }
    KS_GUI_EVENT* lastEvent() const { return lastEvent_; }
    const std::vector<std::vector<KC_GUI_OBJECT*>>& layers() const { return layers_; }

private:
    void collect(KC_GUI_OBJECT& object, int depth);
    static void groupByTexture(std::vector<KC_GUI_OBJECT*>& layer);

    KS_GUI_EVENT* lastEvent_ = nullptr;
    KC_GUI_OBJECT root_;
    std::vector<std::vector<KC_GUI_OBJECT*>> layers_;
};

}  // namespace KAD
