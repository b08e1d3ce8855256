// Finding a control as a person using a screen reader does: by the name the
// toast's accessible object reads for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kxua::demo {

// The children of `tree` whose name is `name`, case ignored, in their order.
std::vector<const platform::AccessibleNode*> ChildrenNamed(const platform::AccessibleNode& tree,
                                                           const std::wstring& name);

// What looking for a named control on the toast found.
struct ControlSearch {
  std::size_t named = 0;  // the accessible children bearing the name
  // The centre of the one child so named, in the shown frame's client coordinates;
  // none unless exactly one bears the name and its centre lies inside the frame, as
  // a click on a name several bear could not tell which is meant.
  std::optional<platform::Point> centre;
};

// Looks for `name` in `tree`, whose bounds are in the toast's client coordinates;
// `frame` is the shown frame's client area in the same coordinates.
ControlSearch SearchControl(const platform::AccessibleNode& tree, const platform::Rect& frame,
                            const std::wstring& name);

}  // namespace kxua::demo
