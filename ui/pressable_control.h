// A control that the mouse hovers and presses, as the toasts' buttons are: it knows
// whether the mouse is over it and whether a button went down on it, and paints
// again as either changes.
#pragma once

#include "ui/control.h"

namespace kxua::ui {

class PressableControl : public Control {
 public:
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(const Event& event) override;
  void MouseUp(const Event& event) override;

 protected:
  explicit PressableControl(Component* owner) : Control(owner) {}

  bool Over() const { return over_; }
  bool Down() const { return down_; }
  // A disabled control forgets the mouse: it paints as neither hovered nor pressed.
  void ForgetMouse() { over_ = down_ = false; }

 private:
  bool over_ = false;
  bool down_ = false;
};

}  // namespace kxua::ui
