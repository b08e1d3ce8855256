// The ellipsis label of the advanced controls.
#pragma once

#include <string>

#include "ui/label.h"

namespace kxua::ui {

// A one-line label that keeps its size and shortens a caption that does not fit
// with an ellipsis, at the end unless told to cut the middle of a path.
class EllipsisLabel : public Label {
 public:
  explicit EllipsisLabel(Component* owner);

  std::wstring ClassName() const override { return L"TEllipsisLabel"; }
  static ClassInfo LayoutClass();
};

}  // namespace kxua::ui
