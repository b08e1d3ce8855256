/*
 * Paints a panel as a filled rectangle with its caption centred on one line, and reads its
 * transparency from the layout.
 */
#include "ui/panel.h"
#include "ui/layout_values.h"

#include "ui/painted_text.h"

namespace kxua::ui {

void Panel::SetTransparent(bool on) {
  // Repaints only when the flag actually changes.
  if (on == transparent_) return;
  transparent_ = on;
  Invalidate();
}

void Panel::Paint(platform::Canvas& canvas, const Rect& bounds) {
  // Under high contrast, the system's window colours replace the panel's own fill and font
  // colours.
  const platform::SystemColors* contrast = HighContrast();
  // A transparent panel skips the fill, so whatever was painted beneath it shows through.
  if (!transparent_) canvas.FillRect(bounds, contrast != nullptr ? contrast->window : GetColor());
  if (!Caption().empty())
    DrawControlText(*this, canvas, bounds, Font(), contrast != nullptr ? contrast->windowText : FontColor(),
                    Caption(),
                    platform::text_format::Center | platform::text_format::VCenter |
                        platform::text_format::SingleLine);
}

namespace lv = layout_values;
using lv::Json;

ClassInfo Panel::LayoutClass() {
  PropertyTable t;
  t["Transparent"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Panel>(c).SetTransparent(lv::Bool(v)); };
  // ParentBackground is read exactly as Transparent is, so true leaves the background unfilled.
  t["ParentBackground"] = t["Transparent"];
  return {lv::MakeComponent<Panel>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
