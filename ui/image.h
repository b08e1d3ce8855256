// A picture stored in the layout itself, as the runtime's image control keeps its
// picture in the form: no module or file to find at run time, so the picture shows
// wherever the frame does.
#pragma once

#include "ui/control.h"
#include "ui/pictures.h"

namespace kxua::ui {

class Image : public Control {
 public:
  explicit Image(Component* owner) : Control(owner) {}

  std::wstring ClassName() const override { return L"TImage"; }
  static ClassInfo LayoutClass();

  void SetPicture(Picture picture);
  // Centred in the control at its own size; otherwise from the top-left corner.
  // Either way a picture larger than the control is cut at its edges.
  bool Center() const { return center_; }
  void SetCenter(bool on);

  void Paint(platform::Canvas& canvas, const Rect& bounds) override;

 private:
  Picture picture_;
  bool center_ = false;
};

}  // namespace kxua::ui
