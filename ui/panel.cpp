#include "ui/panel.h"

#include "ui/painted_text.h"

namespace kxua::ui {

void Panel::SetTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  Invalidate();
}

void Panel::Paint(platform::Canvas& canvas, const Rect& bounds) {
  const platform::SystemColors* contrast = HighContrast();
  if (!transparent_) canvas.FillRect(bounds, contrast != nullptr ? contrast->window : GetColor());
  if (!Caption().empty())
    DrawControlText(*this, canvas, bounds, Font(), contrast != nullptr ? contrast->windowText : FontColor(),
                    Caption(),
                    platform::text_format::Center | platform::text_format::VCenter |
                        platform::text_format::SingleLine);
}

}  // namespace kxua::ui
