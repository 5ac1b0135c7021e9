#include "engine/gui/KCGuiLayout.h"

#include "engine/gui/KCGuiFactory.h"

#include <utility>

namespace KAD {

namespace {

template <class Action>
void forEachObject(KC_GUI_OBJECT& object, const Action& action) {
    for (KC_GUI_OBJECT* child : object.children()) {
        action(*child);
        forEachObject(*child, action);
    }
}

}  // namespace

KCGuiLayout::KCGuiLayout() = default;

void KCGuiLayout::load(const pugi::xml_node& gui) {
    KCGuiFactory::buildChildren(root_, gui);
    rebuildLayers();
}

void KCGuiLayout::rebuildLayers() {
    layers_.clear();
    collect(root_, -1);
    for (std::vector<KC_GUI_OBJECT*>& layer : layers_) groupByTexture(layer);
}

void KCGuiLayout::collect(KC_GUI_OBJECT& object, int depth) {
    for (KC_GUI_OBJECT* child : object.children()) {
        const std::size_t layer = static_cast<std::size_t>(depth + 1);
        if (layers_.size() <= layer) layers_.resize(layer + 1);
        layers_[layer].push_back(child);
        collect(*child, depth + 1);
    }
}

// For each position in turn, every later object sharing the texture of the
// object now there is swapped forward to the next free place. This moves
// siblings out of document order, which is how the layers have always drawn.
void KCGuiLayout::groupByTexture(std::vector<KC_GUI_OBJECT*>& layer) {
    std::size_t next = 0;
    for (std::size_t j = 0; j < layer.size(); ++j) {
        const KS_TEXTURE* texture = layer[j]->texture();
        for (std::size_t k = next; k < layer.size(); ++k) {
            if (layer[k]->texture() == texture) std::swap(layer[next++], layer[k]);
        }
    }
}

// Widgets hold no texture until they are opened, so the grouping is done
// again once they do.
void KCGuiLayout::open() {
    root_.acquireTextures();
    forEachObject(root_, [](KC_GUI_OBJECT& object) { object.acquireTextures(); });
    rebuildLayers();
}

void KCGuiLayout::close() {
    root_.releaseTextures();
    forEachObject(root_, [](KC_GUI_OBJECT& object) { object.releaseTextures(); });
}

void KCGuiLayout::draw() {
    for (const std::vector<KC_GUI_OBJECT*>& layer : layers_) {
        for (KC_GUI_OBJECT* object : layer) object->draw();
    }
}

void KCGuiLayout::update() { root_.updatePass(); }

KS_GUI_EVENT* KCGuiLayout::pointerMoved() { return lastEvent_ = root_.pointerMovedPass(); }

KS_GUI_EVENT* KCGuiLayout::buttonPressed() { return lastEvent_ = root_.buttonPressedPass(); }

KS_GUI_EVENT* KCGuiLayout::buttonReleased() { return lastEvent_ = root_.buttonReleasedPass(); }

}  // namespace KAD
