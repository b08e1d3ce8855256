// Menus: items with captions and sub-items. A main menu belongs to a form (the
// toasts are borderless and keep theirs empty); a popup menu shows its top-level
// items in a list at a point of the screen.
#pragma once

#include <vector>

#include "ui/component.h"
#include "ui/menu_item.h"

namespace kxua::ui {

class Menu : public Component {
 public:
  const std::vector<MenuItem*>& Items() const { return items_; }
  void Add(MenuItem* item) { items_.push_back(item); }

 protected:
  explicit Menu(Component* owner) : Component(owner) {}
  // The items a layout gives, for the menu classes' own tables.
  static ClassInfo LayoutClass();

 private:
  std::vector<MenuItem*> items_;
};

}  // namespace kxua::ui
