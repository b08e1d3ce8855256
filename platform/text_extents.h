// Extents of texts already measured, by font and text. Layouts ask the same
// question again and again (each fit of an auto-sized label measures its caption
// word by word, and painting measures the same words once more), and the answer
// does not change while the fonts stay. Bounded: when full it starts over.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/platform.h"

namespace kxua::platform {

class TextExtentCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 4096;

  explicit TextExtentCache(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  // The extent of `text` in `font`: `measure`'s answer the first time it is asked.
  Size Get(const Font& font, const std::wstring& text, const std::function<Size()>& measure);
  void Clear();
  std::size_t Count() const;

 private:
  const std::size_t capacity_;
  mutable std::mutex mutex_;  // measured from any thread that paints or lays out
  std::unordered_map<std::wstring, Size> extents_;
};

}  // namespace kxua::platform
