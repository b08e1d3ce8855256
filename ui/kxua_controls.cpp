/*
 * Implements a picture box drawn from a resource module, two buttons that track the mouse
 * themselves, and a transparent panel. FormatOf turns an alignment and vertical layout into
 * single-line text flags for both buttons. Each button keeps over_ and down_ flags. Its mouse
 * overrides set or clear a flag, repaint, then pass the event to Control. State and Face read
 * those flags, together with Enabled, to choose the colours or picture to paint.
 */
#include "ui/kxua_controls.h"

#include "ui/pictures.h"
#include "ui/painted_text.h"

namespace kxua::ui {

namespace tf = platform::text_format;

namespace {

// Left alignment and Top layout add no flag. Example: Right with Bottom gives SingleLine | Right |
// Bottom.
std::uint32_t FormatOf(TextAlignment alignment, VerticalLayout layout) {
  std::uint32_t format = tf::SingleLine;
  if (alignment == TextAlignment::Center) format |= tf::Center;
  if (alignment == TextAlignment::Right) format |= tf::Right;
  if (layout == VerticalLayout::Center) format |= tf::VCenter;
  if (layout == VerticalLayout::Bottom) format |= tf::Bottom;
  return format;
}

}  // namespace

// --- KXUAPaintBoxPngLux -----------------------------------------------------------

void KXUAPaintBoxPngLux::SetResourceID(int id) {
  // The same id returns early without a repaint.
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
  // A negative width is stored as 0, which hides the border in Paint.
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
  // Without a path module there is no picture; otherwise the module is asked for the PNG with this
  // id.
  return pathModule_ != nullptr ? pathModule_->Png(resourceId_) : nullptr;
}

void KXUAPaintBoxPngLux::Paint(platform::Canvas& canvas, const Rect& bounds) {
  const platform::SystemColors* contrast = HighContrast();
  Color background = Parent() != nullptr ? Parent()->GetColor() : kWhite;
  // A colour set wins over the single back colour. Its Up colour is mixed into the parent's colour
  // by the Up opacity.
  if (backColors_ != nullptr) {
    background = Mix(backColors_->ColorOf(ButtonFace::Up), background,
                     backColors_->OpacityOf(ButtonFace::Up));
  } else if (backColor_) {
    background = *backColor_;
  }
  // The box fills only when a colour set or back colour is given; otherwise the parent shows
  // through. High contrast swaps the fill for the window colour.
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

// --- KXUAButtonSkin --------------------------------------------------------------

KXUAButtonSkin::KXUAButtonSkin(Component* owner) : Control(owner) {
  SetCursor(platform::Cursor::Hand);
}

void KXUAButtonSkin::SetBkGndColor(int selector, Color color) {
  if (selector < 0 || selector > 3) return;
  background_[static_cast<std::size_t>(selector)] = color;
  Invalidate();
}

void KXUAButtonSkin::SetFontColor(int selector, Color color) {
  if (selector < 0 || selector > 3) return;
  font_[static_cast<std::size_t>(selector)] = color;
  Invalidate();
}

void KXUAButtonSkin::SetFillColor(Color color) {
  fill_ = color;
  Invalidate();
}

void KXUAButtonSkin::SetBorderColor(Color color) {
  border_ = color;
  Invalidate();
}

void KXUAButtonSkin::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void KXUAButtonSkin::SetTransparent(bool on) {
  transparent_ = on;
  Invalidate();
}

SkinState KXUAButtonSkin::State() const {
  if (!Enabled()) return SkinState::Disabled;
  // Down needs the mouse both pressed and over, so a press dragged off shows Normal.
  if (down_ && over_) return SkinState::Down;
  if (over_) return SkinState::Over;
  return SkinState::Normal;
}

void KXUAButtonSkin::Paint(platform::Canvas& canvas, const Rect& bounds) {
  if (const platform::SystemColors* contrast = HighContrast()) {
    // Always a face of its own, so that the caption stands out whatever lies behind.
    const SkinState shown = State();
    const bool hot = shown == SkinState::Over || shown == SkinState::Down;
    canvas.FillRect(bounds, hot ? contrast->highlight : contrast->buttonFace);
    const Color text = shown == SkinState::Disabled ? contrast->grayText
                       : hot                         ? contrast->highlightText
                                                     : contrast->buttonText;
    DrawControlText(*this, canvas, bounds, Font(), text, Caption(), FormatOf(alignment_, VerticalLayout::Center));
    return;
  }
  const auto state = static_cast<std::size_t>(State());
  const Color behind = Parent() != nullptr ? Parent()->GetColor() : kWhite;
  const Color background = background_[state].value_or(background_[0].value_or(behind));
  // Transparent skips both this fill and the hover fill below, though the border still shows.
  if (!transparent_) canvas.FillRect(bounds, background);
  // The fill and border mark the button while the mouse is on it.
  if (State() == SkinState::Over || State() == SkinState::Down) {
    if (fill_ && !transparent_) canvas.FillRect(bounds, *fill_);
    if (border_) canvas.FrameRect(bounds, *border_, 1);
  }
  // The caption colour falls back to Normal's, then to the control's font colour.
  const Color text = font_[state].value_or(font_[0].value_or(FontColor()));
  DrawControlText(*this, canvas, bounds, Font(), text, Caption(), FormatOf(alignment_, VerticalLayout::Center));
}

void KXUAButtonSkin::MouseEnter() {
  // Each mouse override updates its flag and repaints before Control's handler runs.
  over_ = true;
  Invalidate();
  Control::MouseEnter();
}

void KXUAButtonSkin::MouseLeave() {
  over_ = false;
  Invalidate();
  Control::MouseLeave();
}

void KXUAButtonSkin::MouseDown(const Event& event) {
  down_ = true;
  Invalidate();
  Control::MouseDown(event);
}

void KXUAButtonSkin::MouseUp(const Event& event) {
  // Releasing anywhere clears down_, so a press dragged off and released does not stay pressed.
  down_ = false;
  Invalidate();
  Control::MouseUp(event);
}

// --- KXUAButtonLuxEx -------------------------------------------------------------

KXUAButtonLuxEx::KXUAButtonLuxEx(Component* owner) : Control(owner) {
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
  if (down_ && over_) return ButtonFace::Clicked;
  if (over_) return ButtonFace::Over;
  return ButtonFace::Up;
}

void KXUAButtonLuxEx::SetEnabled(bool enabled) {
  // Disabling clears both flags, so after enabling again the button shows Up until the mouse
  // enters again.
  if (!enabled) over_ = down_ = false;
  Control::SetEnabled(enabled);
}

void KXUAButtonLuxEx::Paint(platform::Canvas& canvas, const Rect& bounds) {
  const ButtonFace face = Face();
  if (const platform::SystemColors* contrast = HighContrast()) {
    PaintHighContrast(canvas, bounds, *contrast);
    return;
  }
  Color fill = Parent() != nullptr ? Parent()->GetColor() : kWhite;
  if (fondo_ != nullptr) {
    if (auto picture = fondo_->Face(face))
      canvas.DrawBitmap(Centred(bounds, *picture), *picture, 255);
  } else if (backColors_ != nullptr) {
    // The mixed colour becomes `fill`, which the borders below derive from.
    fill = Mix(backColors_->ColorOf(face), fill, backColors_->OpacityOf(face));
    canvas.FillRect(bounds, fill);
  }
  Rect inside = bounds;
  const Scale scale = DisplayScale();
  if (outer_.visible && outer_.width > 0) {
    const int outer = scale.Px(outer_.width);
    canvas.FrameRect(inside, Mix(kBlack, fill, 64), outer);
    // Example: bounds {0, 0, 100, 30} with a scaled outer width of 2 leave {2, 2, 98, 28} for the
    // inner border.
    inside = {inside.left + outer, inside.top + outer, inside.right - outer, inside.bottom - outer};
  }
  if (inner_.visible && inner_.width > 0) canvas.FrameRect(inside, Mix(kWhite, fill, 96), scale.Px(inner_.width));
  PaintCaption(canvas, bounds, Enabled() ? FontColor() : fontColorDisable_);
}

void KXUAButtonLuxEx::PaintHighContrast(platform::Canvas& canvas, const Rect& bounds,
                                        const platform::SystemColors& contrast) {
  const ButtonFace face = Face();
  const bool hot = face == ButtonFace::Over || face == ButtonFace::Clicked;
  // Only a Fondo button without a caption keeps its picture; a captioned one gets the plain
  // high-contrast face.
  if (fondo_ != nullptr && Caption().empty()) {
    // A picture button (the paging arrows) keeps its picture, outlined while hot.
    if (auto picture = fondo_->Face(face)) canvas.DrawBitmap(Centred(bounds, *picture), *picture, 255);
    if (hot) canvas.FrameRect(bounds, contrast.highlight, 1);
    return;
  }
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
    // Right and Bottom offset from the bounds' left and top; 0 keeps the button's own edge.
    if (area_.right > 0) area.right = bounds.left + area_.right;
    if (area_.bottom > 0) area.bottom = bounds.top + area_.bottom;
  }
  return area;
}

std::uint32_t KXUAButtonLuxEx::CaptionFormat() const {
  // Either way the caption is one line ending in an ellipsis when too long; without the active
  // area it is centred both ways.
  return activeAreaText_ ? FormatOf(area_.alignment, area_.layout) | tf::EndEllipsis
                         : FormatOf(TextAlignment::Center, VerticalLayout::Center) | tf::EndEllipsis;
}

void KXUAButtonLuxEx::PaintCaption(platform::Canvas& canvas, const Rect& bounds, Color color) {
  if (Caption().empty()) return;
  DrawControlText(*this, canvas, CaptionArea(bounds), Font(), color, Caption(), CaptionFormat());
}

std::wstring KXUAButtonLuxEx::WholeTextIfShortened() const {
  // Measured at the origin; CaptionArea's offsets make this the same size as painted. An empty
  // string means the caption fits.
  const bool shortened = LayoutShortens(Font(), Caption(), CaptionArea({0, 0, Width(), Height()}), CaptionFormat());
  return shortened ? Caption() : std::wstring();
}

void KXUAButtonLuxEx::MouseEnter() {
  over_ = true;
  Invalidate();
  Control::MouseEnter();
}

void KXUAButtonLuxEx::MouseLeave() {
  over_ = false;
  Invalidate();
  Control::MouseLeave();
}

void KXUAButtonLuxEx::MouseDown(const Event& event) {
  down_ = true;
  Invalidate();
  Control::MouseDown(event);
}

void KXUAButtonLuxEx::MouseUp(const Event& event) {
  down_ = false;
  Invalidate();
  Control::MouseUp(event);
}

// --- KXUATransPanel --------------------------------------------------------------

KXUATransPanel::KXUATransPanel(Component* owner) : Panel(owner) {
  // The panel starts transparent, takes its parent's colour and sizes itself.
  SetTransparent(true);
  SetParentColor(true);
  SetAutoSize(true);
}

}  // namespace kxua::ui
