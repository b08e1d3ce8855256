/*
 * Registers AdvComboBox for layouts; it is created as its own class and reuses ComboBox's property
 * table unchanged.
 */
#include "ui/adv_combo_box.h"

#include "ui/layout_values.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

ClassInfo AdvComboBox::LayoutClass() { return {lv::MakeComponent<AdvComboBox>(), ComboBox::LayoutClass().properties}; }

}  // namespace kxua::ui
