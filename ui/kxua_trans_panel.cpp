/*
 * Constructs a panel that is transparent, parent-colored and autosizing; layouts create it and
 * reuse Panel's property setters unchanged.
 */
#include "ui/kxua_trans_panel.h"

#include "ui/layout_values.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

KXUATransPanel::KXUATransPanel(Component* owner) : Panel(owner) {
  SetTransparent(true);
  SetParentColor(true);
  SetAutoSize(true);
}

ClassInfo KXUATransPanel::LayoutClass() {
  return {lv::MakeComponent<KXUATransPanel>(), Panel::LayoutClass().properties};
}

}  // namespace kxua::ui
