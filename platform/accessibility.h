// What assistive technology (screen readers, magnifiers, voice control) learns of a
// window: a small tree of accessible objects that the window builds when asked, the
// events that tell it something changed, and the actions it may do on the user's
// behalf.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace kxua::platform {

// The system's roles for accessible objects (ROLE_SYSTEM_ values).
enum class AccessibleRole : std::uint32_t {
  Alert = 0x08,
  Client = 0x0A,
  Link = 0x1E,
  PushButton = 0x2B,
};

// The system's state bits for accessible objects (STATE_SYSTEM_ values).
namespace accessible_state {
inline constexpr std::uint32_t Unavailable = 0x00000001;
inline constexpr std::uint32_t Focused = 0x00000004;
inline constexpr std::uint32_t Focusable = 0x00100000;
}  // namespace accessible_state

// One accessible object. A window is the root; its children are simple objects
// (they have no children of their own), numbered from 1 in the order given.
struct AccessibleNode {
  AccessibleRole role = AccessibleRole::Client;
  std::wstring name;
  std::wstring description;
  // What DoDefaultAction does, in a word ("Press", "Jump"); empty when nothing.
  std::wstring defaultAction;
  std::uint32_t state = 0;
  Rect bounds;  // client coordinates of the window
  std::vector<AccessibleNode> children;
};

// The events assistive technology listens for (EVENT_ values).
enum class AccessibleEvent : std::uint32_t {
  Alert = 0x0002,  // the window shows an alert, or the alert changed
  Focus = 0x8005,  // a child of the window took the keyboard focus
};

// The source of a window's accessible objects. It is asked on the window's thread.
class AccessibleSource {
 public:
  virtual AccessibleNode AccessibleTree() = 0;
  // Does what a click on child `child` (0 for the first) does, once the calls on the
  // stack have returned; false when there is no such child.
  virtual bool DoDefaultAction(std::size_t child) = 0;

 protected:
  ~AccessibleSource() = default;
};

class Accessibility {
 public:
  // Makes `source` what assistive technology reads of `window` from now on, until
  // another source is set or the window is destroyed; null gives the window back to
  // the system's default object.
  virtual void SetAccessibleSource(WindowHandle window, AccessibleSource* source) = 0;
  // Tells assistive technology of `event` on `window`: on the window itself when
  // `child` is 0, otherwise on child `child` (counted from 1).
  virtual void RaiseAccessibleEvent(WindowHandle window, AccessibleEvent event, int child) = 0;

 protected:
  ~Accessibility() = default;
};

}  // namespace kxua::platform
