// A window's accessible objects as a screen reader reads them on Windows: through
// AccessibleObjectFromWindow and IAccessible, child by child.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "platform/platform.h"

namespace kxua::demo {

// The client object of `window` and its children (without their places); none
// when the window gives none.
std::optional<platform::AccessibleNode> ReadAccessibleTree(HWND window);
// The default action of child `child` (from 0) of `window`'s client object.
bool DoAccessibleDefaultAction(HWND window, std::size_t child);

}  // namespace kxua::demo
