/*
 * Turns layout elements into widgets. build finds a maker by element name, lets that maker read
 * the class's own keys, and takes the event id from "ID". readCommonKeys then applies the shared
 * keys. "CONTEXT" children go back through buildChildren one level deeper, so depth bounds the
 * whole recursion.
 */
#include "engine/gui/KCGuiFactory.h"

#include "engine/graphics/KTransformXml.h"
#include "engine/gui/KGuiWidgetTable.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

std::unique_ptr<KC_GUI_OBJECT> KCGuiFactory::build(const pugi::xml_node& element, int depth) {
    // Text and comment nodes fail the type check. An element past kMaxDepth returns before its
    // "CONTEXT" is read, so its whole subtree is dropped.
    if (depth > kMaxDepth || element.type() != pugi::node_element) return nullptr;
    const KGuiWidgetMaker maker = findGuiWidgetMaker(element.name());
    const pugi::xml_attribute id = element.attribute("ID");
    // Both are checked before the maker runs, so no widget is ever built for an element lacking
    // "ID".
    if (maker == nullptr || !id) return nullptr;
    std::unique_ptr<KC_GUI_OBJECT> widget = maker(element);
    if (widget == nullptr) return nullptr;
    widget->event.id = textToInt(id.value());
    readCommonKeys(*widget, element, depth);
    return widget;
}

void KCGuiFactory::buildChildren(KC_GUI_OBJECT& parent, const pugi::xml_node& container, int depth) {
    for (const pugi::xml_node& child : container.children()) {
        if (std::unique_ptr<KC_GUI_OBJECT> widget = build(child, depth)) parent.attach(std::move(widget));
    }
}

void KCGuiFactory::readCommonKeys(KC_GUI_OBJECT& widget, const pugi::xml_node& element, int depth) {
    if (const pugi::xml_attribute enable = element.attribute("ENABLE")) widget.setEnabled(textToBool(enable.value()));
    if (const pugi::xml_attribute visible = element.attribute("VISIBLE"))
        widget.setVisibleTree(textToBool(visible.value()));
    if (const pugi::xml_node transform = element.child("TRANSFORM")) readTransformElement(transform, widget.transform);
    // The same pair is reused for "SIZE" and then "POSITION"; only the size is range-checked, so a
    // position may be negative.
    std::int32_t a = 0, b = 0;
    // For example, "20000 10" fails the kMaxSize test and leaves the widget's size as it was.
    if (textToIntPair(elementText(element.child("SIZE")), a, b) && a >= 0 && b >= 0 && a <= kMaxSize && b <= kMaxSize)
        widget.setSize(static_cast<float>(a), static_cast<float>(b));
    if (textToIntPair(elementText(element.child("POSITION")), a, b))
        widget.setPosition(static_cast<float>(a), static_cast<float>(b), 0.0f);
    if (const pugi::xml_node context = element.child("CONTEXT")) buildChildren(widget, context, depth + 1);
}

}  // namespace KAD
