// The controls package's transparent panel.
#pragma once

#include <string>

#include "ui/panel.h"

namespace kxua::ui {

// A panel that shows what is behind it and sizes itself to its children.
class KXUATransPanel : public Panel {
 public:
  explicit KXUATransPanel(Component* owner);

  std::wstring ClassName() const override { return L"TKXUATransPanel"; }
  static ClassInfo LayoutClass();
};

}  // namespace kxua::ui
