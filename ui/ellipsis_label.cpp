/*
 * Gives EllipsisLabel its defaults, auto-size off and an end ellipsis, and lets layouts create it
 * with Label's properties.
 */
#include "ui/ellipsis_label.h"

#include "ui/layout_values.h"

namespace kxua::ui {

EllipsisLabel::EllipsisLabel(Component* owner) : Label(owner) {
  SetAutoSize(false);
  SetEllipsis(EllipsisPosition::End);
}

namespace lv = layout_values;
using lv::Json;

ClassInfo EllipsisLabel::LayoutClass() { return {lv::MakeComponent<EllipsisLabel>(), Label::LayoutClass().properties}; }

}  // namespace kxua::ui
