/*
 * Finds a toast control by its accessible name and works out where to click it. ChildrenNamed
 * matches only direct children of the tree, by whole name with case ignored. SearchControl gives a
 * point only for a single match whose centre falls inside the frame, and that point is relative to
 * the frame.
 */
#include "tools/kxua-demo/control_search.h"

#include "model/text_utils.h"

namespace kxua::demo {

std::vector<const platform::AccessibleNode*> ChildrenNamed(const platform::AccessibleNode& tree,
                                                           const std::wstring& name) {
  std::vector<const platform::AccessibleNode*> named;
  for (const platform::AccessibleNode& child : tree.children)
    if (child.name.size() == name.size() && StartsWithNoCase(child.name, name)) named.push_back(&child);
  return named;
}

ControlSearch SearchControl(const platform::AccessibleNode& tree, const platform::Rect& frame,
                            const std::wstring& name) {
  const std::vector<const platform::AccessibleNode*> named = ChildrenNamed(tree, name);
  ControlSearch search{named.size(), std::nullopt};
  if (named.size() != 1) return search;
  const platform::Rect& r = named.front()->bounds;
  // Integer halves: bounds left 10, width 31 give x 25.
  const platform::Point centre{r.left + r.Width() / 2, r.top + r.Height() / 2};
  // A control beyond the frame's edge is not where a click could reach it.
  if (centre.x < frame.left || centre.y < frame.top || centre.x >= frame.right || centre.y >= frame.bottom)
    return search;
  // Shifted into the frame's coordinates: with frame.left 5, x 25 becomes 20. Right and bottom
  // edges are excluded.
  search.centre = platform::Point{centre.x - frame.left, centre.y - frame.top};
  return search;
}

}  // namespace kxua::demo
