/*
 * Implements the paged-grid entry. load reads the size, an optional layout and the property map
 * from one XML element, and the other methods forward the grid's messages to the layout when there
 * is one. At load the layout's root transform is hung from the item's transform, so moving or
 * re-parenting the item moves every widget in it. A release is answered with STOP when a layout
 * widget claims it or when the pointer lies on the item's rectangle, which tells the grid the item
 * was chosen. Presses and moves only feed the layout and never return STOP.
 */
#include "engine/gui/KCPagesItem.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCGuiFactory.h"
#include "engine/gui/KCGuiLayout.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/platform/KS_INPUT.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

namespace {

// A label's text in the layout is the id of the text it shows.
void localizeLabels(KC_GUI_OBJECT& object, const KCStringTable& strings) {
    // Walks depth-first over every descendant, so labels nested inside other widgets are localised
    // too.
    for (KC_GUI_OBJECT* child : object.children()) {
        if (child->type == GUI_TYPE::WLABEL) {
            auto* label = static_cast<KC_GUI_WLABEL*>(child);
            // The stored UTF-16 text is converted to UTF-8 to serve as the lookup key.
            label->setText(strings.lookup(utf16ToUtf8(label->text())));
        }
        localizeLabels(*child, strings);
    }
}

}  // namespace

KCPagesItem::KCPagesItem() = default;

KCPagesItem::~KCPagesItem() = default;

void KCPagesItem::load(const pugi::xml_node& element, const KCStringTable* strings) {
    std::int32_t w = 0, h = 0;
    // The size is applied only when both numbers parse and lie in [0, kMaxSize]. Otherwise width
    // and height keep their earlier values, which are 0 for a fresh item.
    if (textToIntPair(attrText(element, "size"), w, h) && w >= 0 && h >= 0 && w <= KCGuiFactory::kMaxSize &&
        h <= KCGuiFactory::kMaxSize) {
        width = w;
        height = h;
    }
    if (const pugi::xml_node gui = element.child("GUI")) {
        // A later load with a GUI child replaces the previous layout, and one without it keeps the
        // old layout.
        layout_ = std::make_unique<KCGuiLayout>();
        // Hooking the root to the item's transform makes the widgets' world positions follow the
        // item.
        layout_->root().transform.parent = &transform;
        layout_->load(gui);
        // Without a string table the label texts stay as the raw ids.
        if (strings != nullptr) localizeLabels(layout_->root(), *strings);
    }
    properties.load(element.child("property"));
}

KCProperty& KCPagesItem::property(const std::string& name) {
    // The second find returns the entry whether it already existed or was just added as false.
    if (properties.find(name) == nullptr) properties.setBool(name, false);
    return *properties.find(name);
}

// Unlike the non-const form, this never adds a missing entry.
const KCProperty& KCPagesItem::property(const std::string& name) const { return properties.value(name); }

void KCPagesItem::open() {
    if (layout_ != nullptr) layout_->open();
}

void KCPagesItem::close() {
    if (layout_ != nullptr) layout_->close();
}

void KCPagesItem::draw() {
    if (layout_ != nullptr) layout_->draw();
}

bool KCPagesItem::contains(int x, int y) const {
    // The world position is the rectangle's centre. For example, centre (300, 200) and size 100x50
    // accept x in [250, 350] and y in [175, 225].
    const glm::vec3 centre = worldTransform(transform).position;
    const float halfW = static_cast<float>(width) / 2.0f, halfH = static_cast<float>(height) / 2.0f;
    const auto px = static_cast<float>(x), py = static_cast<float>(y);
    return px >= centre.x - halfW && px <= centre.x + halfW && py >= centre.y - halfH && py <= centre.y + halfH;
}

int KCPagesItem::released(int) {
    // A widget claiming the release wins before the rectangle test. With no input state, nothing
    // outside the layout is chosen.
    if (layout_ != nullptr && layout_->buttonReleased() != nullptr) return STOP;
    const KS_INPUT* input = inputState();
    return input != nullptr && contains(input->mouseX, input->mouseY) ? STOP : 0;
}

int KCPagesItem::pressed(int) {
    if (layout_ != nullptr) layout_->buttonPressed();
    // Always returns 0, so the press goes on to other receivers whatever the layout did.
    return 0;
}

int KCPagesItem::pointerMoved() {
    if (layout_ != nullptr) layout_->pointerMoved();
    return 0;
}

int KCPagesItem::message(int code, const glm::vec3& point, std::intptr_t data) {
    // The size queries and the input codes return their own results. Every other code, including
    // unknown ones, returns 1.
    switch (code) {
        case MSG::UPDATE:
            update();
            return 1;
        case MSG::DRAW:
            draw();
            return 1;
        case MSG::SET_POSITION:
            // Only x and y are taken, and z is reset to 0.
            transform.position = {point.x, point.y, 0.0f};
            return 1;
        case MSG::GET_VALUE:
            return width;
        case MSG::GET_VALUE_2:
            return height;
        case MSG::SET_REFERENCE:
            // data carries the parent's address as an integer.
            transform.parent = reinterpret_cast<KS_TRANSFORM3_AUTO*>(data);
            return 1;
        case MSG::KEY_DOWN:
            // data carries the key code.
            return pressed(static_cast<int>(data));
        case MSG::KEY_UP:
            return released(static_cast<int>(data));
        case MSG::POINTER_MOVED:
            return pointerMoved();
        case MSG::WINDOW_OPENED:
            open();
            return 1;
        case MSG::WINDOW_CLOSED:
            close();
            return 1;
        case MSG::PAGE_ITEM_EVENT:
            itemEvent();
            return 1;
        default:
            return 1;
    }
}

}  // namespace KAD
