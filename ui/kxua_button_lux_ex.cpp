/*
 * Paints the action button from its state. Face picks Disabled, Clicked, Over or Up from Enabled,
 * Down and Over. Paint then draws either the Fondo picture for that face or the BackColors colour
 * mixed into the parent's colour, and then the borders and the caption. In high contrast,
 * PaintHighContrast takes over with the system colours. CaptionArea and CaptionFormat serve both
 * painting and WholeTextIfShortened, so the shortened check measures what is drawn. Border and
 * text-area settings arrive one property at a time, and each edits a copy of the current value.
 */
#include "ui/kxua_button_lux_ex.h"

#include <functional>

#include "ui/layout_values.h"
#include "ui/painted_text.h"
#include "ui/pictures.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

namespace tf = platform::text_format;

// The caption defaults to white; the layout's font colour can replace it.
KXUAButtonLuxEx::KXUAButtonLuxEx(Component* owner) : PressableControl(owner) {
  SetCursor(platform::Cursor::Hand);
  SetFontColor(kWhite);
}

void KXUAButtonLuxEx::SetBackColors(KXUAColors* colors) {
  backColors_ = colors;
  Invalidate();
}

void KXUAButtonLuxEx::SetFondo(KXUAImagesPngLuxEx* images) {
  fondo_ = images;
  Invalidate();
}

void KXUAButtonLuxEx::SetFontColorDisable(Color color) {
  fontColorDisable_ = color;
  Invalidate();
}

void KXUAButtonLuxEx::SetOuterBorder(const Border& border) {
  outer_ = border;
  Invalidate();
}

void KXUAButtonLuxEx::SetInnerBorder(const Border& border) {
  inner_ = border;
  Invalidate();
}

void KXUAButtonLuxEx::SetActiveAreaText(bool on) {
  activeAreaText_ = on;
  Invalidate();
}

void KXUAButtonLuxEx::SetAreaText(const TextArea& area) {
  area_ = area;
  Invalidate();
}

ButtonFace KXUAButtonLuxEx::Face() const {
  if (!Enabled()) return ButtonFace::Disabled;
  // Clicked needs both flags: a press dragged off the button shows Up, not Clicked, until the
  // mouse returns.
  if (Down() && Over()) return ButtonFace::Clicked;
  if (Over()) return ButtonFace::Over;
  return ButtonFace::Up;
}

void KXUAButtonLuxEx::SetEnabled(bool enabled) {
  // Only disabling calls ForgetMouse; enabling leaves the mouse state alone.
  if (!enabled) ForgetMouse();
  Control::SetEnabled(enabled);
}

void KXUAButtonLuxEx::Paint(platform::Canvas& canvas, const Rect& bounds) {
  const ButtonFace face = Face();
  if (const platform::SystemColors* contrast = HighContrast()) {
    PaintHighContrast(canvas, bounds, *contrast);
    return;
  }
  // Without a parent the base colour is white. This colour is also what the borders mix with when
  // no BackColors fill replaces it.
  Color fill = Parent() != nullptr ? Parent()->GetColor() : kWhite;
  // Fondo wins over BackColors. With neither set, nothing is filled and the parent shows through.
  if (fondo_ != nullptr) {
    if (auto picture = fondo_->Face(face))
      canvas.DrawBitmap(Centred(bounds, *picture), *picture, 255);
  } else if (backColors_ != nullptr) {
    // The face colour is mixed into the parent's colour by the face's opacity. The mixed result
    // becomes `fill`, so the borders below derive from it.
    fill = Mix(backColors_->ColorOf(face), fill, backColors_->OpacityOf(face));
    canvas.FillRect(bounds, fill);
  }
  Rect inside = bounds;
  const Scale scale = DisplayScale();
  // A border is drawn only when visible and wider than 0. Its width is in layout units and is
  // scaled here for the display.
  if (outer_.visible && outer_.width > 0) {
    const int outer = scale.Px(outer_.width);
    canvas.FrameRect(inside, Mix(kBlack, fill, 64), outer);
    // The inner border sits inside the outer one. Example: bounds {0, 0, 100, 30} with a scaled
    // outer width of 2 leave {2, 2, 98, 28}.
    inside = {inside.left + outer, inside.top + outer, inside.right - outer, inside.bottom - outer};
  }
  if (inner_.visible && inner_.width > 0) canvas.FrameRect(inside, Mix(kWhite, fill, 96), scale.Px(inner_.width));
  // The caption uses the whole bounds, not the area inside the borders; a disabled button uses
  // fontColorDisable_ instead of the font colour.
  PaintCaption(canvas, bounds, Enabled() ? FontColor() : fontColorDisable_);
}

void KXUAButtonLuxEx::PaintHighContrast(platform::Canvas& canvas, const Rect& bounds,
                                        const platform::SystemColors& contrast) {
  const ButtonFace face = Face();
  const bool hot = face == ButtonFace::Over || face == ButtonFace::Clicked;
  // Only a Fondo button without a caption keeps its picture. A captioned button with a Fondo gets
  // the plain high-contrast face below.
  if (fondo_ != nullptr && Caption().empty()) {
    // A picture button (the paging arrows) keeps its picture, outlined while hot.
    if (auto picture = fondo_->Face(face)) canvas.DrawBitmap(Centred(bounds, *picture), *picture, 255);
    if (hot) canvas.FrameRect(bounds, contrast.highlight, 1);
    return;
  }
  // Hot covers Over and Clicked, so pressing looks the same as hovering here.
  canvas.FillRect(bounds, hot ? contrast.highlight : contrast.buttonFace);
  // The edge tells the button from a face that has the window's colour.
  canvas.FrameRect(bounds, hot ? contrast.highlight : contrast.buttonText, 1);
  PaintCaption(canvas, bounds,
               face == ButtonFace::Disabled ? contrast.grayText
               : hot                        ? contrast.highlightText
                                            : contrast.buttonText);
}

Rect KXUAButtonLuxEx::CaptionArea(const Rect& bounds) const {
  Rect area = bounds;
  if (activeAreaText_) {
    // Right and Bottom are offsets from the button's left and top, and 0 keeps the edge. Example:
    // bounds {10, 20, 110, 50} with Right 60 give a right edge of 70.
    if (area_.right > 0) area.right = bounds.left + area_.right;
    if (area_.bottom > 0) area.bottom = bounds.top + area_.bottom;
  }
  return area;
}

std::uint32_t KXUAButtonLuxEx::CaptionFormat() const {
  // Without an active text area the caption is centred both ways whatever AreaText holds.
  const std::uint32_t placement = activeAreaText_ ? PlacementFormat(area_.alignment, area_.layout)
                                                  : PlacementFormat(TextAlignment::Center, VerticalLayout::Center);
  // The caption is always one line, cut with an ellipsis when it does not fit.
  return placement | tf::SingleLine | tf::EndEllipsis;
}

void KXUAButtonLuxEx::PaintCaption(platform::Canvas& canvas, const Rect& bounds, Color color) {
  if (Caption().empty()) return;
  DrawControlText(*this, canvas, CaptionArea(bounds), Font(), color, Caption(), CaptionFormat());
}

std::wstring KXUAButtonLuxEx::WholeTextIfShortened() const {
  // Measuring at the origin gives the same size as painting, because CaptionArea only offsets from
  // the bounds' top-left. An empty result means the caption fits.
  const bool shortened = LayoutShortens(Font(), Caption(), CaptionArea({0, 0, Width(), Height()}), CaptionFormat());
  return shortened ? Caption() : std::wstring();
}

ClassInfo KXUAButtonLuxEx::LayoutClass() {
  PropertyTable t;
  t["BackColors"] = [](Component& c, const Json& v, LayoutContext& x) {
    // The value names another layout component, looked up in the layout context as a TKXUAColors.
    // The button keeps a pointer to it.
    lv::As<KXUAButtonLuxEx>(c).SetBackColors(&lv::Ref<KXUAColors>(x, v, "TKXUAColors"));
  };
  t["Fondo"] = [](Component& c, const Json& v, LayoutContext& x) {
    lv::As<KXUAButtonLuxEx>(c).SetFondo(&lv::Ref<KXUAImagesPngLuxEx>(x, v, "TKXUAImagesPngLuxEx"));
  };
  t["FontColorDisable"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAButtonLuxEx>(c).SetFontColorDisable(lv::ColorOf(v)); };
  // The two passes register Width and Visible entries for both borders, and `outer` picks which
  // border each entry edits.
  for (const char* which : {"OuterBorder", "InnerBorder"}) {
    const bool outer = std::string(which) == "OuterBorder";
    auto change = [outer](Component& c, const std::function<void(KXUAButtonLuxEx::Border&)>& edit) {
      auto& button = lv::As<KXUAButtonLuxEx>(c);
      // A copy of the current border is edited and stored back, so Width and Visible, set
      // separately, keep each other's value.
      KXUAButtonLuxEx::Border border = outer ? button.OuterBorder() : button.InnerBorder();
      edit(border);
      outer ? button.SetOuterBorder(border) : button.SetInnerBorder(border);
    };
    t[std::string(which) + ".Width"] = [change](Component& c, const Json& v, LayoutContext&) {
      // Border widths stay in layout units (0 to 100) and are scaled at paint time, unlike
      // AreaText.Right and Bottom, which lv::Px converts here at load.
      const int width = lv::IntIn(v, 0, 100);
      change(c, [&](KXUAButtonLuxEx::Border& b) { b.width = width; });
    };
    t[std::string(which) + ".Visible"] = [change](Component& c, const Json& v, LayoutContext&) {
      const bool visible = lv::Bool(v);
      change(c, [&](KXUAButtonLuxEx::Border& b) { b.visible = visible; });
    };
  }
  t["ActiveAreaText"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAButtonLuxEx>(c).SetActiveAreaText(lv::Bool(v)); };
  // The text area's settings arrive one by one; each keeps the others.
  auto setArea = [](Component& c, const std::function<void(KXUAButtonLuxEx::TextArea&)>& edit) {
    auto& button = lv::As<KXUAButtonLuxEx>(c);
    KXUAButtonLuxEx::TextArea area = button.AreaText();
    edit(area);
    button.SetAreaText(area);
  };
  t["AreaText.Alignment"] = [setArea](Component& c, const Json& v, LayoutContext&) {
    const TextAlignment alignment = lv::EnumOf(v, lv::kAlignments);
    setArea(c, [&](KXUAButtonLuxEx::TextArea& a) { a.alignment = alignment; });
  };
  t["AreaText.Layout"] = [setArea](Component& c, const Json& v, LayoutContext&) {
    const VerticalLayout layout = lv::EnumOf(v, lv::kLayouts);
    setArea(c, [&](KXUAButtonLuxEx::TextArea& a) { a.layout = layout; });
  };
  t["AreaText.Right"] = [setArea](Component& c, const Json& v, LayoutContext& x) {
    // The offset is converted with the layout's scale when read, so CaptionArea uses it as pixels
    // directly.
    const int right = lv::Px(x, lv::IntIn(v, 0, 10000));
    setArea(c, [&](KXUAButtonLuxEx::TextArea& a) { a.right = right; });
  };
  t["AreaText.Bottom"] = [setArea](Component& c, const Json& v, LayoutContext& x) {
    const int bottom = lv::Px(x, lv::IntIn(v, 0, 10000));
    setArea(c, [&](KXUAButtonLuxEx::TextArea& a) { a.bottom = bottom; });
  };
  return {lv::MakeComponent<KXUAButtonLuxEx>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
