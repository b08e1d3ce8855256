/*
 * Caches text extents under one string key built from the font's name, height, bold, italic and
 * underline flags and the text, with NUL characters between the parts. Get looks the key up under
 * the mutex and measures outside it on a miss. It then stores the answer, first emptying the whole
 * map once it holds capacity_ entries.
 */
#include "platform/text_extents.h"

namespace kxua::platform {

namespace {
// The font's face and style, then the text; a face name cannot hold the separator.
std::wstring KeyOf(const Font& font, const std::wstring& text) {
  std::wstring key = font.name;
  key += L'\0';
  key += std::to_wstring(font.height);
  key += font.bold ? L'b' : L'-';
  key += font.italic ? L'i' : L'-';
  key += font.underline ? L'u' : L'-';
  key += L'\0';
  key += text;
  return key;
}
}  // namespace

Size TextExtentCache::Get(const Font& font, const std::wstring& text,
                          const std::function<Size()>& measure) {
  std::wstring key = KeyOf(font, text);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = extents_.find(key);
    if (it != extents_.end()) return it->second;
  }
  // measure runs without the lock, so two threads missing the same key may both measure it;
  // emplace keeps the first answer stored.
  const Size extent = measure();
  std::lock_guard<std::mutex> lock(mutex_);
  if (extents_.size() >= capacity_) extents_.clear();
  extents_.emplace(std::move(key), extent);
  return extent;
}

void TextExtentCache::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  extents_.clear();
}

std::size_t TextExtentCache::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return extents_.size();
}

}  // namespace kxua::platform
