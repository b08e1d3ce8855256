// A form's main menu.
#pragma once

#include <string>

#include "ui/menu.h"

namespace kxua::ui {

class MainMenu final : public Menu {
 public:
  explicit MainMenu(Component* owner) : Menu(owner) {}
  std::wstring ClassName() const override { return L"TMainMenu"; }
  static ClassInfo LayoutClass();
};

}  // namespace kxua::ui
