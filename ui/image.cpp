/*
 * Paints a picture and reads it from the layout. Paint draws it at full opacity, either centred in
 * the bounds or from the top-left corner. The layout's Picture.PNG value is a hexadecimal string.
 * It is turned into bytes two digits at a time, decoded as a PNG and scaled by the layout's scale
 * before SetPicture stores it. SetPicture and SetCenter repaint only when the value really
 * changes.
 */
#include "ui/image.h"
#include "ui/layout_values.h"
#include "ui/picture_scale.h"

namespace kxua::ui {

void Image::SetPicture(Picture picture) {
  // An equal picture returns early, so setting the same one again causes no repaint.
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
  // With no picture set nothing is drawn, not even a background.
  if (picture_ == nullptr) return;
  const Rect at = center_ ? Centred(bounds, *picture_) : Rect{bounds.left, bounds.top,
                                                                bounds.left + picture_->width,
                                                                bounds.top + picture_->height};
  canvas.DrawBitmap(at, *picture_, 255);
}

namespace lv = layout_values;
using lv::Json;

namespace {

// A picture kept in the layout: "Picture": {"PNG": "89504E47..."}, the PNG file's
// bytes in hexadecimal, as the runtime's form files store picture data.
Picture PngPictureOf(const Json& value) {
  if (!value.is_string()) throw PropertyError("expects the picture's bytes in hexadecimal");
  const std::string& hex = value.get_ref<const std::string&>();
  // Each byte takes two digits, so an odd length cannot be read and is rejected before any byte is
  // built.
  if (hex.size() % 2 != 0) throw PropertyError("the picture's hexadecimal bytes are cut short");
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw PropertyError("the picture's bytes are not hexadecimal");
  };
  // Example: the digits "4F" give 4 * 16 + 15 = 79 for that byte; a digit outside 0-9, A-F or a-f
  // throws during this loop.
  std::vector<std::uint8_t> bytes(hex.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1]));
  Picture picture = PictureFromPng(bytes);
  // A string of valid hex that does not decode as a PNG is rejected here, not at paint time.
  if (picture == nullptr) throw PropertyError("the picture is not a valid PNG");
  return picture;
}

}  // namespace

ClassInfo Image::LayoutClass() {
  PropertyTable t;
  t["Picture.PNG"] = [](Component& c, const Json& v, LayoutContext& x) {
    lv::As<Image>(c).SetPicture(ScaledPicture(PngPictureOf(v), x.LayoutScale()));
  };
  t["Center"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Image>(c).SetCenter(lv::Bool(v)); };
  return {lv::MakeComponent<Image>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
