/*
 * Implements the picture box. The setters here store their value and call Invalidate so the next
 * paint uses it, Picture asks the linked resource path for the current id, and Paint fills an
 * optional background, centres the picture over it and frames it. LayoutClass maps layout property
 * names onto these setters and joins them to the generic control properties.
 */
#include "ui/kxua_paint_box.h"

#include "ui/layout_values.h"
#include "ui/pictures.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

void KXUAPaintBoxPngLux::SetResourceID(int id) {
  // An unchanged id triggers no repaint.
  if (id == resourceId_) return;
  resourceId_ = id;
  Invalidate();
}

void KXUAPaintBoxPngLux::SetPathModule(KXUAResourcePath* path) {
  pathModule_ = path;
  Invalidate();
}

void KXUAPaintBoxPngLux::SetBackColor(Color color) {
  backColor_ = color;
  Invalidate();
}

void KXUAPaintBoxPngLux::SetBackColors(KXUAColors* colors) {
  backColors_ = colors;
  Invalidate();
}

void KXUAPaintBoxPngLux::SetBorderVisible(bool on) {
  borderVisible_ = on;
  Invalidate();
}

void KXUAPaintBoxPngLux::SetBorderWidth(int width) {
  // Negative widths are stored as 0, which Paint treats as no border.
  borderWidth_ = width < 0 ? 0 : width;
  Invalidate();
}

void KXUAPaintBoxPngLux::SetBorderOpacity(std::uint8_t opacity) {
  borderOpacity_ = opacity;
  Invalidate();
}

void KXUAPaintBoxPngLux::SetBorderColor(Color color) {
  borderColor_ = color;
  Invalidate();
}

std::shared_ptr<const platform::Bitmap> KXUAPaintBoxPngLux::Picture() const {
  // Without a path module there is no picture; a negative id also gets null from the path's Png.
  return pathModule_ != nullptr ? pathModule_->Png(resourceId_) : nullptr;
}

void KXUAPaintBoxPngLux::Paint(platform::Canvas& canvas, const Rect& bounds) {
  const platform::SystemColors* contrast = HighContrast();
  // The parent's colour, or white without a parent, is the base that the colour set's up colour is
  // mixed onto at its up opacity, and that the border colour is mixed onto below.
  Color background = Parent() != nullptr ? Parent()->GetColor() : kWhite;
  if (backColors_ != nullptr) {
    background = Mix(backColors_->ColorOf(ButtonFace::Up), background,
                     backColors_->OpacityOf(ButtonFace::Up));
  } else if (backColor_) {
    background = *backColor_;
  }
  // Only a colour set or an explicit BackColor fills the rectangle; otherwise nothing is painted
  // under the picture. In high contrast the fill uses the system window colour instead.
  if (backColors_ != nullptr || backColor_)
    canvas.FillRect(bounds, contrast != nullptr ? contrast->window : background);
  // The picture stays as it is: its colours carry meaning (a risk level, a brand).
  if (auto picture = Picture()) canvas.DrawBitmap(Centred(bounds, *picture), *picture, 255);
  // A faint border would vanish in high contrast; it is drawn in the text colour.
  if (borderVisible_ && borderWidth_ > 0)
    canvas.FrameRect(bounds,
                     contrast != nullptr ? contrast->windowText
                                         : Mix(borderColor_, background, borderOpacity_),
                     DisplayScale().Px(borderWidth_));
}

ClassInfo KXUAPaintBoxPngLux::LayoutClass() {
  PropertyTable t;
  t["ResourceID"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAPaintBoxPngLux>(c).SetResourceID(lv::Int(v)); };
  t["TypeSource"] = lv::ResourceIdSource();
  t["PathModule"] = [](Component& c, const Json& v, LayoutContext& x) {
    lv::As<KXUAPaintBoxPngLux>(c).SetPathModule(&lv::Ref<KXUAResourcePath>(x, v, "TKXUAResourcePath"));
  };
  t["ResName"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAPaintBoxPngLux>(c).SetResName(lv::Text(v)); };
  t["Border.Visible"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAPaintBoxPngLux>(c).SetBorderVisible(lv::Bool(v)); };
  // Width is read within 0 to 100.
  t["Border.Width"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAPaintBoxPngLux>(c).SetBorderWidth(lv::IntIn(v, 0, 100)); };
  t["Border.Opacity"] = [](Component& c, const Json& v, LayoutContext&) {
    // The value is read within 0 to 255 before the narrowing cast to uint8_t.
    lv::As<KXUAPaintBoxPngLux>(c).SetBorderOpacity(static_cast<std::uint8_t>(lv::IntIn(v, 0, 255)));
  };
  t["Border.Color"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAPaintBoxPngLux>(c).SetBorderColor(lv::ColorOf(v)); };
  t["BackColor"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAPaintBoxPngLux>(c).SetBackColor(lv::ColorOf(v)); };
  t["BackColors"] = [](Component& c, const Json& v, LayoutContext& x) {
    lv::As<KXUAPaintBoxPngLux>(c).SetBackColors(&lv::Ref<KXUAColors>(x, v, "TKXUAColors"));
  };
  t["TransparentColorValue"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<KXUAPaintBoxPngLux>(c).SetTransparentColorValue(lv::ColorOf(v));
  };
  // Every control here is windowless, so a control cannot be a window parent.
  t["ControlParent"] = [](Component&, const Json& v, LayoutContext&) { lv::Bool(v); };
  // The picture box's own properties are joined to Control's, so a layout can set both on it.
  return {lv::MakeComponent<KXUAPaintBoxPngLux>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
