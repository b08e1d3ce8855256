// How large a text is in a font.
#pragma once

#include <string>

#include "platform/types.h"

namespace kxua::platform {

class TextMetrics {
 public:
  // The extent of `text` on one line in `font`.
  virtual Size MeasureText(const Font& font, const std::wstring& text) = 0;

 protected:
  ~TextMetrics() = default;
};

}  // namespace kxua::platform
