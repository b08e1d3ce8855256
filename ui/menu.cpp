/*
 * Reads a layout's menu items, nested to any depth, into MenuItem objects. Each item is created
 * with the given owner, and its keys are set in the order they are read. The item is handed to the
 * caller's add only after all of its keys, sub-items included, have been read.
 */
#include "ui/menu.h"

#include <functional>

#include "ui/layout_values.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

namespace {

// Menu items nest: {"name": ..., "Caption": ..., "OnClick": ..., "Items": [...]}.
void AddMenuItems(Component& owner, const Json& items, LayoutContext& x,
                  const std::function<void(MenuItem*)>& add) {
  if (!items.is_array()) throw PropertyError("expects a list of menu items");
  for (const Json& entry : items) {
    if (!entry.is_object()) throw PropertyError("expects a menu item object");
    auto* item = new MenuItem(&owner);
    for (const auto& [key, value] : entry.items()) {
      if (key == "name")
        item->SetName(lv::Text(value));
      else if (key == "Caption")
        item->SetCaption(lv::Text(value));
      else if (key == "OnClick")
        item->OnClick = x.Handler(lv::Name(value));
      else if (key == "Items")
        AddMenuItems(owner, value, x, [item](MenuItem* sub) { item->Add(sub); });
      else
        throw PropertyError("a menu item has no property " + key);
    }
    add(item);
  }
}

}  // namespace

ClassInfo Menu::LayoutClass() {
  PropertyTable t;
  t["Items"] = [](Component& c, const Json& v, LayoutContext& x) {
    // Items belong to the menu's owner, as the runtime does it.
    Component& owner = c.Owner() != nullptr ? *c.Owner() : c;
    AddMenuItems(owner, v, x, [&c](MenuItem* item) { lv::As<Menu>(c).Add(item); });
  };
  return {nullptr, t};
}

}  // namespace kxua::ui
