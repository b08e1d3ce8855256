// A window's accessible objects as a screen reader reads them on Windows: through
// AccessibleObjectFromWindow and IAccessible, child by child.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "tools/kxua-demo/control_search.h"

namespace kxua::demo {

// The client object of `window` and its children, their places (which the object
// gives on the screen) in `window`'s client coordinates; none when the window gives
// none.
std::optional<platform::AccessibleNode> ReadAccessibleTree(HWND window);
// The default action of child `child` (from 0) of `window`'s client object.
bool DoAccessibleDefaultAction(HWND window, std::size_t child);
// The control of `frame`, a child window of `toast`, that `toast`'s client object
// reads as `name` (see SearchControl); nothing found when the toast gives no object.
ControlSearch SearchControl(HWND toast, HWND frame, const std::wstring& name);

}  // namespace kxua::demo
