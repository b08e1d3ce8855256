/*
 * Lays pictures out in a grid on a background-filled bitmap. A first pass takes each column's
 * width as its widest picture across all rows and each row's height as its tallest picture. A
 * second pass copies every picture line by line to its cell's top-left corner, with kGridGap
 * pixels around and between cells.
 */
#include "tools/kxua-catalogue/grid.h"

#include <algorithm>

namespace kxua::catalogue {

platform::Bitmap Grid(const std::vector<std::vector<platform::Bitmap>>& rows) {
  std::vector<int> columns, heights;
  for (const auto& row : rows) {
    int height = 0;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (columns.size() <= c) columns.push_back(0);
      columns[c] = std::max(columns[c], row[c].width);
      height = std::max(height, row[c].height);
    }
    heights.push_back(height);
  }
  platform::Bitmap grid;
  grid.width = kGridGap;
  for (int width : columns) grid.width += width + kGridGap;
  grid.height = kGridGap;
  for (int height : heights) grid.height += height + kGridGap;
  // Example: columns of width 100 and 50 give 8 + 108 + 58 = 174 pixels across.
  grid.pixels.assign(static_cast<std::size_t>(grid.width) * grid.height, kGridBackground);
  int top = kGridGap;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int left = kGridGap;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const platform::Bitmap& picture = rows[r][c];
      for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width,
                    grid.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * grid.width + left);
      // Advancing by the column's width rather than the picture's keeps narrower pictures and
      // shorter rows aligned.
      left += columns[c] + kGridGap;
    }
    top += heights[r] + kGridGap;
  }
  return grid;
}

}  // namespace kxua::catalogue
