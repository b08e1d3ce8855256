// The combo box under the advanced controls' class name; translation switches it to
// owner-drawn items.
#pragma once

#include <string>

#include "ui/combo_box.h"

namespace kxua::ui {

class AdvComboBox final : public ComboBox {
 public:
  explicit AdvComboBox(Component* owner) : ComboBox(owner) {}
  std::wstring ClassName() const override { return L"TAdvComboBox"; }
  static ClassInfo LayoutClass();
};

}  // namespace kxua::ui
