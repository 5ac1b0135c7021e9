#pragma once
// One entry of a paged grid: a size, a property map with the entry's data
// and an optional GUI layout that shows it, hung from the item's transform.
// Packs, levels and shop entries derive from it, so one record both carries
// the game data and presents it. The grid drives it by messages.

#include "engine/bots/KC_BASE.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace KAD {

class KCGuiLayout;
class KCStringTable;

class KCPagesItem : public KC_BASE {
public:
    KCPagesItem();
    ~KCPagesItem() override;

    // 1 update, 2 draw, 12 position := point, 23 width, 24 height, 32 the
    // transform's parent := data, 47 pressed, 48 released, 49 pointer moved,
    // 50 open, 51 close, 56 item event; 1 for anything not answered otherwise.
    int message(int code, const glm::vec3& point, std::intptr_t data) override;

    // Attribute "size" (w h), child "GUI" (a layout whose label texts are
    // then looked up in the strings, when given), child "property" (a
    // parameter list). A missing part counts as empty.
    virtual void load(const pugi::xml_node& element, const KCStringTable* strings);

    // The named entry of the property map. The non-const form adds a missing
    // entry (all forms zero, no change reported) so that it can be written.
    virtual KCProperty& property(const std::string& name);
    virtual const KCProperty& property(const std::string& name) const;

    virtual void open();
    virtual void close();
    virtual void draw();
    virtual void update() {}
    // STOP when the item was chosen: a widget of its layout took the release,
    // or the pointer lies on the item's rectangle.
    virtual int released(int key);
    virtual int pressed(int key);
    virtual int pointerMoved();
    virtual void itemEvent() {}

    // Null for an item without "GUI".
    KCGuiLayout* layout() const { return layout_.get(); }
    // True when (x, y) lies on the width x height rectangle centred on the
    // item's world position, edges included.
    bool contains(int x, int y) const;

    int width = 0, height = 0;
    KCPropertyMap properties;
    KS_TRANSFORM3_AUTO transform;

private:
    std::unique_ptr<KCGuiLayout> layout_;
};

}  // namespace KAD
