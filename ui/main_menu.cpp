/*
 * Builds a main menu from a layout, reading the same properties as every menu.
 */
#include "ui/main_menu.h"

#include "ui/layout_values.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

ClassInfo MainMenu::LayoutClass() { return {lv::MakeComponent<MainMenu>(), Menu::LayoutClass().properties}; }

}  // namespace kxua::ui
