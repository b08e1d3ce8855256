// Where a text goes in its rectangle, as labels and buttons place it, and the
// drawing flags that say so.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace kxua::ui {

enum class TextAlignment { Left, Right, Center };
enum class VerticalLayout { Top, Center, Bottom };
enum class EllipsisPosition { None, End, Path };

// The text_format flags of `alignment` and `layout`.
inline std::uint32_t PlacementFormat(TextAlignment alignment, VerticalLayout layout) {
  namespace tf = platform::text_format;
  std::uint32_t format = 0;
  if (alignment == TextAlignment::Center) format |= tf::Center;
  if (alignment == TextAlignment::Right) format |= tf::Right;
  if (layout == VerticalLayout::Center) format |= tf::VCenter;
  if (layout == VerticalLayout::Bottom) format |= tf::Bottom;
  return format;
}

}  // namespace kxua::ui
