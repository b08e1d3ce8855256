#include "ui/image.h"

namespace kxua::ui {

void Image::SetPicture(Picture picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  Invalidate();
}

void Image::SetCenter(bool on) {
  if (on == center_) return;
  center_ = on;
  Invalidate();
}

void Image::Paint(platform::Canvas& canvas, const Rect& bounds) {
  if (picture_ == nullptr) return;
  const Rect at = center_ ? Centred(bounds, *picture_) : Rect{bounds.left, bounds.top,
                                                                bounds.left + picture_->width,
                                                                bounds.top + picture_->height};
  canvas.DrawBitmap(at, *picture_, 255);
}

}  // namespace kxua::ui
