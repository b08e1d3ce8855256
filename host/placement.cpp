/*
 * Computes the toast's rectangles from the screen size and the taskbar's rectangle. WorkArea
 * yields the area the other functions keep to; PlaceToast and CentreToast give first bounds;
 * GuardPosition edits a position the system proposes; SettleAfterMove corrects where a drag ended.
 * Nothing is kept between calls, and margins and snap distances pass through the scale given.
 */
#include "host/placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kxua {

using platform::Rect;

platform::Rect WorkArea(platform::Size screen, const std::optional<Rect>& taskbar) {
  Rect area{0, 0, screen.width, screen.height};
  if (!taskbar) return area;
  const Rect cut{std::max(area.left, taskbar->left), std::max(area.top, taskbar->top),
                 std::min(area.right, taskbar->right), std::min(area.bottom, taskbar->bottom)};
  if (cut.left >= cut.right || cut.top >= cut.bottom) return area;
  // A taskbar covering the whole screen leaves an empty rectangle, which SettleAfterMove takes as
  // no area at all.
  if (cut == area) return Rect{};
  // Example: on a 1920x1080 screen, a taskbar of {0,1040,1920,1080} spans the full width and
  // touches the bottom, so the area becomes {0,0,1920,1040}. A taskbar that touches no edge, or
  // spans no side, changes nothing.
  if (cut.top == area.top && cut.bottom == area.bottom) {
    if (cut.left == area.left)
      area.left = cut.right;
    else if (cut.right == area.right)
      area.right = cut.left;
  } else if (cut.left == area.left && cut.right == area.right) {
    if (cut.top == area.top)
      area.top = cut.bottom;
    else if (cut.bottom == area.bottom)
      area.bottom = cut.top;
  }
  return area;
}

platform::Rect PlaceToast(const Rect& workArea, platform::Size size, const ui::Scale& scale) {
  const int margin = scale.Px(kToastMarginPx);
  const int left = workArea.right - size.width - margin;
  const int top = workArea.bottom - size.height - margin;
  return {left, top, left + size.width, top + size.height};
}

platform::Rect CentreToast(const Rect& workArea, platform::Size size) {
  const int left = workArea.left + workArea.Width() / 2 - size.width / 2;
  const int top = workArea.top + workArea.Height() / 2 - size.height / 2;
  return {left, top, left + size.width, top + size.height};
}

namespace {
// Whether `a` and `b` are less than `distance` apart; in 64 bits, as the user may
// propose any coordinate.
bool Near(std::int64_t a, std::int64_t b, int distance) { return std::llabs(a - b) < distance; }
}  // namespace

bool GuardPosition(platform::WindowPos& pos, const Rect& current, const Rect& area, bool moving,
                   bool campaign, const ui::Scale& scale) {
  const int width = current.Width(), height = current.Height();
  if (moving) {
    const int snap = scale.Px(kSnapDistancePx);
    // Each test sees what the previous one left.
    if (Near(pos.x, area.left, snap)) pos.x = area.left;
    if (Near(pos.y, area.top, snap)) pos.y = area.top;
    // The far-edge tests use the x and y the near-edge tests may have just set, so when both edges
    // of one axis are near, the far edge wins.
    if (Near(std::int64_t{pos.x} + width, area.right, snap)) pos.x = area.right - width;
    if (Near(std::int64_t{pos.y} + height, area.bottom, snap)) pos.y = area.bottom - height;
    return false;
  }
  if (campaign) return false;
  const bool keepSize = (pos.flags & platform::swp::NoSize) != 0;
  const bool keepPlace = (pos.flags & platform::swp::NoMove) != 0;
  // A flag that keeps the size or the place means pos carries no value for it, so the window's
  // current bounds are used instead.
  const int cx = keepSize ? width : pos.cx, cy = keepSize ? height : pos.cy;
  int x = keepPlace ? current.left : pos.x, y = keepPlace ? current.top : pos.y;
  const int margin = scale.Px(kToastMarginPx);
  bool corrected = false;
  // Only overflow past the right or bottom margin is corrected, and it is compared in 64 bits so
  // that a far coordinate cannot wrap.
  if (area.right - margin < std::int64_t{x} + cx) {
    x = area.right - cx - margin;
    corrected = true;
  }
  if (area.bottom - margin < std::int64_t{y} + cy) {
    y = area.bottom - cy - margin;
    corrected = true;
  }
  if (corrected) {
    pos.x = x;
    pos.y = y;
    // NoMove is cleared, or the system would ignore the corrected x and y.
    pos.flags &= ~platform::swp::NoMove;
  }
  return corrected;
}

Rect SettleAfterMove(const Rect& bounds, const Rect& area, const ui::Scale& scale) {
  if (area.Width() <= 0 || area.Height() <= 0) return bounds;
  const int width = bounds.Width(), height = bounds.Height();
  const int margin = scale.Px(kToastMarginPx);
  // One axis: past the far edge back to the margin, past the near edge onto it.
  const auto settle = [margin](int at, int size, int nearEdge, int farEdge) {
    // Example with a margin of 5: area right 1920, width 300, left 1700 ends at 2000, which is
    // past 1920, so left becomes 1615. A window wider than the area ends at the near edge.
    if (std::int64_t{at} + size > farEdge) at = farEdge - size - margin;
    return at < nearEdge ? nearEdge : at;
  };
  const int left = settle(bounds.left, width, area.left, area.right);
  const int top = settle(bounds.top, height, area.top, area.bottom);
  return {left, top, left + width, top + height};
}

}  // namespace kxua
