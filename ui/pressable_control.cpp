/*
 * Tracks hover and press state from mouse events, repainting on each change before passing the
 * event on to Control.
 */
#include "ui/pressable_control.h"

namespace kxua::ui {

void PressableControl::MouseEnter() {
  over_ = true;
  Invalidate();
  Control::MouseEnter();
}

void PressableControl::MouseLeave() {
  over_ = false;
  Invalidate();
  Control::MouseLeave();
}

void PressableControl::MouseDown(const Event& event) {
  down_ = true;
  Invalidate();
  Control::MouseDown(event);
}

void PressableControl::MouseUp(const Event& event) {
  down_ = false;
  Invalidate();
  Control::MouseUp(event);
}

}  // namespace kxua::ui
