// What does not change while the library runs, kept from one toast to the next:
// parsed layouts, the picture sources of resource paths with the pictures they
// decoded, and the platform's fonts and text extents. They are kept while a
// RunCaches lives (the library's run, or a benchmark's) and let go when it ends.
// Outside one, everything is made afresh each time, as before: a frame made alone
// loads its pictures' module and unloads it with itself.
#pragma once

namespace kxua::ui {

class RunCaches {
 public:
  RunCaches();
  // Releases everything kept, once the last RunCaches ends.
  ~RunCaches();
  RunCaches(const RunCaches&) = delete;
  RunCaches& operator=(const RunCaches&) = delete;

  static bool Active();
};

}  // namespace kxua::ui
