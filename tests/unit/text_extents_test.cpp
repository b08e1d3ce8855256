// The extents of texts already measured: asked once per font and text, bounded.
#include <gtest/gtest.h>

#include "platform/text_extents.h"

namespace kxua {
namespace {

// Holds 3 entries keyed by font and text. A hit returns the stored size without calling the
// measurer, so `measured` counts only misses. When the cache is full, the next miss empties it
// before storing, so Count drops from 3 to 1.
TEST(TextExtentCache, MeasuresEachTextOfEachFontOnceUntilFull) {
  platform::TextExtentCache cache(3);
  int measured = 0;
  // Each call builds a measurer that answers its own width, so the returned width shows whether
  // the size was measured or came from the cache.
  const auto measure = [&](int width) {
    return [&measured, width] {
      ++measured;
      return platform::Size{width, 13};
    };
  };
  platform::Font tahoma;
  // A copy that differs only in `bold`, so the same text under it is a separate key.
  platform::Font bold = tahoma;
  bold.bold = true;
  EXPECT_EQ(5, cache.Get(tahoma, L"word", measure(5)).width);
  EXPECT_EQ(5, cache.Get(tahoma, L"word", measure(99)).width) << "answered from the cache";
  EXPECT_EQ(7, cache.Get(bold, L"word", measure(7)).width) << "another style is another question";
  EXPECT_EQ(2, measured);
  cache.Get(tahoma, L"other", measure(6));
  EXPECT_EQ(3u, cache.Count());
  cache.Get(tahoma, L"fourth", measure(4));  // full: starts over
  EXPECT_EQ(1u, cache.Count());
  // The reset dropped "word", so this call measures again and answers 9.
  EXPECT_EQ(9, cache.Get(tahoma, L"word", measure(9)).width);
  cache.Clear();
  EXPECT_EQ(0u, cache.Count());
}

}  // namespace
}  // namespace kxua
