// Design pixels turned into screen pixels. Layouts and the code's sizes are drawn
// for a screen of 96 pixels per inch; on a screen set to show more (150% is 144,
// 200% is 192) every size grows by the same factor, so that a toast looks like the
// 96-pixel design enlarged. At 96 nothing changes.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace kxua::ui {

class Scale {
 public:
  static constexpr int kDesignDpi = 96;
  // Above 10 times the design, a value is no screen's: taken as the design's.
  static constexpr int kMostDpi = 10 * kDesignDpi;

  // The design's own size.
  constexpr Scale() = default;
  // For a screen of `dpi` pixels per inch. Toasts never shrink below the design:
  // a smaller or impossible value is the design's.
  explicit constexpr Scale(int dpi) : dpi_(dpi > kDesignDpi && dpi <= kMostDpi ? dpi : kDesignDpi) {}

  constexpr int Dpi() const { return dpi_; }
  constexpr bool IsDesign() const { return dpi_ == kDesignDpi; }

  // `designPx` on this screen, rounded half away from zero as MulDiv does, so that
  // a negative font height grows as its positive counterpart.
  constexpr int Px(int designPx) const {
    const std::int64_t product = std::int64_t{designPx} * dpi_;
    const std::int64_t half = kDesignDpi / 2;
    const std::int64_t px = product >= 0 ? (product + half) / kDesignDpi : -((-product + half) / kDesignDpi);
    // A size beyond what a number of pixels holds stays at the largest one.
    return static_cast<int>(px > INT32_MAX ? INT32_MAX : px < INT32_MIN ? INT32_MIN : px);
  }
  // The font of the same design on this screen: its height grows.
  platform::Font Font(platform::Font font) const {
    font.height = Px(font.height);
    return font;
  }

  friend constexpr bool operator==(const Scale& a, const Scale& b) { return a.dpi_ == b.dpi_; }
  friend constexpr bool operator!=(const Scale& a, const Scale& b) { return a.dpi_ != b.dpi_; }

 private:
  int dpi_ = kDesignDpi;
};

}  // namespace kxua::ui
