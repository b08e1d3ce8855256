// A control with a platform window of its own, which shows the windowless controls
// inside it: it paints them double-buffered through the canvas and routes the mouse
// to them (enter and leave, down, up and click, cursor, hints). The keyboard moves
// among their actions and presses them, and assistive technology reads them as one
// accessible object with a child per action.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/control.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace kxua::ui {

class HintWindow;

class WindowedControl : public Control, public Window, public platform::AccessibleSource {
 public:
  ~WindowedControl() override;

  bool IsWindowed() const override { return true; }

  // The control under the mouse, if the mouse is over the window.
  Control* Hovered() const { return hovered_; }
  // The hint on screen; empty when none is shown.
  std::wstring ShownHint() const;
  // How long the mouse rests on a control before its hint appears.
  static constexpr std::uint32_t kHintPauseMs = 500;

  // Paints the window and every control in it in the system's high-contrast
  // colours, or (nothing) in their own again.
  void SetHighContrast(std::optional<platform::SystemColors> colors);
  const std::optional<platform::SystemColors>& HighContrastColors() const { return highContrast_; }
  // The screen's scale for this window and its controls: set before its layout is
  // loaded, which then sizes everything for it.
  void SetDisplayScale(const Scale& scale);
  const Scale& WindowScale() const { return scale_; }

  // Called by controls of this window: the whole window, or `area` of it (client
  // coordinates), is to be painted again. The system hears of each area once until
  // the next paint.
  void InvalidateWindow();
  void InvalidateArea(const Rect& area);
  void HintChanged(Control& control);
  // The control is going away or hiding: nothing may refer to it any more.
  void Forget(Control& control);

  // An action of a control that this window shows.
  struct ActionRef {
    Control* control = nullptr;
    int index = 0;
    friend bool operator==(const ActionRef& a, const ActionRef& b) {
      return a.control == b.control && a.index == b.index;
    }
  };
  // The named actions of the showing controls, those of child windows included, in
  // the order of the tree, which is the order Tab follows.
  std::vector<ActionRef> Actions();
  // The action of this window the keyboard is on; none until the first Tab.
  std::optional<ActionRef> FocusedAction();
  // Tab and Shift+Tab move the focus round the enabled actions of this window (not
  // of its child windows), Enter and Space press the focused one. False for other
  // keys, and for Enter and Space while nothing has the focus.
  bool FocusKey(std::uintptr_t virtualKey);
  // Nothing has the keyboard focus any more: Enter presses nothing before a Tab.
  void ClearFocus() { SetFocusedAction(std::nullopt); }

  // The window as one accessible object with a child per action; a child's default
  // action is the click, done once the caller has returned.
  platform::AccessibleNode AccessibleTree() override;
  bool DoDefaultAction(std::size_t child) override;

 protected:
  explicit WindowedControl(Component* owner);
  // Creates the window; `params.bounds` comes from the control's bounds.
  bool CreateWindowHandle(platform::WindowSpec params);

  std::intptr_t WndProc(const platform::Message& message) override;
  void BoundsChanged(bool moved, bool resized) override;
  void VisibleChanged() override;
  // Where the window goes within its parent window (or on screen).
  virtual Rect WindowBounds() { return BoundsRect(); }

  // Lets assistive technology read the window through AccessibleTree, and hear of
  // the focus moving.
  void ExposeToAccessibility();
  // The window as a whole, as assistive technology sees it.
  virtual platform::AccessibleRole WindowRole() const { return platform::AccessibleRole::Client; }
  virtual std::wstring WindowName() const { return AccessibleName(); }
  virtual std::wstring WindowDescription() const { return {}; }

 private:
  void FollowWindow();
  void PaintAll(platform::Canvas& canvas);
  void PaintChildren(platform::Canvas& canvas, Control& control, Point origin, const Rect& dirty);
  void MouseMoved(Point point);
  void MouseLeft();
  void ButtonDown(Point point, MouseButton button);
  void ButtonUp(Point point, MouseButton button);
  // Starts the hint pause for the hovered control, or hides the hint.
  void RestartHint();
  void ShowHintNow();
  void HideHint();
  Point ToControl(Control& control, Point point);
  // Where `action` is, in this window's client coordinates.
  Rect ActionBounds(const ActionRef& action);
  void CollectActions(Control& control, std::vector<ActionRef>& actions);
  void SetFocusedAction(std::optional<ActionRef> action);
  void PaintFocusMark(platform::Canvas& canvas);

  // Cleared when the control goes, so that input handling can tell when a handler
  // destroyed it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
  bool tracking_ = false;
  Point lastMouse_;
  bool following_ = false;  // taking the bounds the system gave the window
  // What was handed to the system to paint since the last paint; empty when nothing.
  Rect pending_;
  std::optional<platform::SystemColors> highContrast_;
  Scale scale_;
  Timer hintTimer_{kHintPauseMs};
  std::optional<ActionRef> focus_;
  // Set once the window is exposed: the message that runs a default action later.
  std::uint32_t actionMessage_ = 0;
  std::unique_ptr<HintWindow> hint_;
};

}  // namespace kxua::ui
