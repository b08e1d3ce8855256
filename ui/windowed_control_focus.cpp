// A windowed control's keyboard focus among the actions of its controls (Tab,
// Shift+Tab, Enter and Space) and what assistive technology reads of it and does
// through it.
#include <algorithm>

#include "platform/keys.h"
#include "ui/windowed_control.h"

namespace kxua::ui {

namespace {
// This is the name ExposeToAccessibility registers to get the message that carries a deferred
// default action to WndProc.
constexpr wchar_t kAccessibleActionMessage[] = L"KXUAAccessibleAction";
// The focus mark: a dark line with a light one inside, visible on any background.
constexpr Color kFocusOuter = 0x00000000;
constexpr Color kFocusInner = 0x00FFFFFF;
// The outer frame lies this many pixels outside the action and the inner frame one pixel less.
// SetFocusedAction invalidates by the same width, so the whole mark is repainted.
constexpr int kFocusMarkWidth = 2;

Rect Inflate(const Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }
}  // namespace

// The walk is depth-first: a control's own actions come before those of its children. A hidden
// control drops its whole subtree, and actions without a name are skipped. Windowed children are
// not excluded, so their actions are included.
void WindowedControl::CollectActions(Control& control, std::vector<ActionRef>& actions) {
  for (Control* child : control.Controls()) {
    if (!child->Visible()) continue;
    for (int i = 0; i < child->ActionCount(); ++i)
      if (!child->ActionAt(i).name.empty()) actions.push_back({child, i});
    CollectActions(*child, actions);
  }
}

std::vector<WindowedControl::ActionRef> WindowedControl::Actions() {
  std::vector<ActionRef> actions;
  CollectActions(*this, actions);
  return actions;
}

// The focus counts only while the action is still listed and its control is still hosted by this
// window.
std::optional<WindowedControl::ActionRef> WindowedControl::FocusedAction() {
  if (!focus_) return std::nullopt;
  // The focused action may have gone with a page that no longer shows it.
  for (const ActionRef& action : Actions())
    if (action == *focus_ && action.control->HostWindow() == this) return focus_;
  return std::nullopt;
}

// This adds each ancestor's offset up to, but not including, this window. Example: action bounds
// {2,2,20,12} on a control at (10,5), inside a panel at (100,40), give {112,47,130,57}.
Rect WindowedControl::ActionBounds(const ActionRef& action) {
  Point origin{0, 0};
  for (Control* c = action.control; c != nullptr && c != this; c = c->Parent()) {
    origin.x += c->Left();
    origin.y += c->Top();
  }
  const Rect r = action.control->ActionAt(action.index).bounds;
  return {origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
}

bool WindowedControl::FocusKey(std::uintptr_t virtualKey) {
  if (virtualKey == platform::key::Tab) {
    std::vector<ActionRef> own;
    for (const ActionRef& action : Actions())
      if (action.control->HostWindow() == this && action.control->Enabled()) own.push_back(action);
    // Tab is consumed even when this window has no enabled action of its own.
    if (own.empty()) return true;
    const bool back = platform::Get().KeyHeld(platform::key::Shift);
    const std::optional<ActionRef> current = FocusedAction();
    std::size_t at = back ? own.size() - 1 : 0;
    // With no focus, or a focus outside `own`, Tab starts at the first action and Shift+Tab at the
    // last. Otherwise the index wraps: with three actions, forward from 2 goes to 0 and back from
    // 0 goes to 2.
    if (current) {
      const auto found = std::find(own.begin(), own.end(), *current);
      if (found != own.end()) {
        const std::size_t i = static_cast<std::size_t>(found - own.begin());
        at = back ? (i + own.size() - 1) % own.size() : (i + 1) % own.size();
      }
    }
    SetFocusedAction(own[at]);
    return true;
  }
  if (virtualKey != platform::key::Return && virtualKey != platform::key::Space) return false;
  const std::optional<ActionRef> current = FocusedAction();
  // Enter and Space are consumed while something is focused, even when its control is disabled and
  // nothing is pressed.
  if (!current) return false;
  if (current->control->Enabled()) current->control->DoAction(current->index);
  return true;
}

void WindowedControl::SetFocusedAction(std::optional<ActionRef> action) {
  // The old mark is erased only when its control is hosted here, because ActionBounds measures
  // within this window.
  if (focus_ && focus_->control->HostWindow() == this) InvalidateArea(Inflate(ActionBounds(*focus_), kFocusMarkWidth));
  focus_ = action;
  if (!focus_) return;
  InvalidateArea(Inflate(ActionBounds(*focus_), kFocusMarkWidth));
  // The event goes to the outermost window, whose object holds every action.
  WindowedControl* root = this;
  // The outermost windowed ancestor is the one kept.
  for (Control* c = Parent(); c != nullptr; c = c->Parent())
    if (c->IsWindowed()) root = static_cast<WindowedControl*>(c);
  if (root->actionMessage_ == 0) return;
  const std::vector<ActionRef> all = root->Actions();
  const auto found = std::find(all.begin(), all.end(), *focus_);
  // The event numbers its child as the action's position in the root's list plus one.
  if (found != all.end())
    platform::Get().RaiseAccessibleEvent(root->Handle(), platform::AccessibleEvent::Focus,
                                         static_cast<int>(found - all.begin()) + 1);
}

void WindowedControl::PaintFocusMark(platform::Canvas& canvas) {
  const std::optional<ActionRef> focused = FocusedAction();
  if (!focused) return;
  const Rect bounds = ActionBounds(*focused);
  canvas.FrameRect(Inflate(bounds, kFocusMarkWidth), kFocusOuter, 1);
  canvas.FrameRect(Inflate(bounds, kFocusMarkWidth - 1), kFocusInner, 1);
}

// This needs a handle and runs once. If the message cannot be registered, the window stays
// unexposed and DoDefaultAction returns false.
void WindowedControl::ExposeToAccessibility() {
  if (!HandleAllocated() || actionMessage_ != 0) return;
  actionMessage_ = platform::Get().RegisterMessage(kAccessibleActionMessage);
  if (actionMessage_ != 0) platform::Get().SetAccessibleSource(Handle(), this);
}

platform::AccessibleNode WindowedControl::AccessibleTree() {
  platform::AccessibleNode tree;
  tree.role = WindowRole();
  tree.name = WindowName();
  tree.description = WindowDescription();
  tree.bounds = {0, 0, Width(), Height()};
  for (const ActionRef& action : Actions()) {
    const Control::Action described = action.control->ActionAt(action.index);
    platform::AccessibleNode child;
    child.role = described.role;
    child.name = described.name;
    child.defaultAction = described.role == platform::AccessibleRole::Link ? L"Jump" : L"Press";
    child.state = action.control->Enabled() ? platform::accessible_state::Focusable
                                            : platform::accessible_state::Unavailable;
    const WindowedControl* window = action.control->HostWindow();
    // Each host window keeps its own focus_, so a child window's action shows as focused through
    // its own host.
    if (window != nullptr && window->focus_ == action) child.state |= platform::accessible_state::Focused;
    child.bounds = ActionBounds(action);
    tree.children.push_back(std::move(child));
  }
  return tree;
}

// The child index is a position in Actions(). The action runs later, from WndProc, which checks
// the index and Enabled again when the message arrives.
bool WindowedControl::DoDefaultAction(std::size_t child) {
  if (actionMessage_ == 0) return false;
  const std::vector<ActionRef> actions = Actions();
  if (child >= actions.size() || !actions[child].control->Enabled()) return false;
  PostMessage(actionMessage_, child);
  return true;
}

}  // namespace kxua::ui
