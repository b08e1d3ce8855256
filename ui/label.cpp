/*
 * Implements a caption control whose setters store one display option each and then repaint, or
 * refit first when the option changes the text's size. DisplayText strips access-key ampersands,
 * and Format turns the options into text_format flags. PreferredSize, Paint and
 * WholeTextIfShortened all use that text with those flags, so measuring, drawing and the
 * shortening check agree. LayoutClass maps layout property names onto the setters, on top of
 * Control's.
 */
#include "ui/label.h"
#include "ui/layout_values.h"

#include "platform/text_layout.h"
#include "ui/painted_text.h"

namespace kxua::ui {

namespace tf = platform::text_format;

Label::Label(Component* owner) : Control(owner) {
  SetParentColor(true);
  SetAutoSize(true);
}

// Only word wrap and accel-char changes call this, since they alter the measured text; other
// options just invalidate.
void Label::Refit() {
  if (AutoSize()) SetBounds(Left(), Top(), Width(), Height());
  Invalidate();
}

void Label::SetWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  Refit();
}

void Label::SetEllipsis(EllipsisPosition position) {
  if (position == ellipsis_) return;
  ellipsis_ = position;
  Invalidate();
}

void Label::SetAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void Label::SetLayout(VerticalLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Invalidate();
}

void Label::SetTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  Invalidate();
}

void Label::SetShowAccelChar(bool on) {
  if (on == showAccelChar_) return;
  showAccelChar_ = on;
  Refit();
}

std::wstring Label::DisplayText() const {
  const std::wstring& caption = Caption();
  if (!showAccelChar_ || caption.find(L'&') == std::wstring::npos) return caption;
  std::wstring shown;
  shown.reserve(caption.size());
  // Each '&' drops itself and keeps the next character: "&&Save" shows "&Save", "S&ave" shows
  // "Save", and a trailing '&' stays because nothing follows it.
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The access key is not underlined: toasts take no keyboard focus to use it.
    if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

std::uint32_t Label::Format() const {
  // Alignment and vertical layout give the base flags; wrapping and either ellipsis are ORed on,
  // and None adds nothing.
  std::uint32_t format = PlacementFormat(alignment_, layout_);
  if (wordWrap_) format |= tf::WordBreak;
  if (ellipsis_ == EllipsisPosition::End) format |= tf::EndEllipsis;
  if (ellipsis_ == EllipsisPosition::Path) format |= tf::PathEllipsis;
  return format;
}

Size Label::PreferredSize(int width, int height) {
  const platform::Font font = Font();
  auto measure = [&](const std::wstring& s) { return platform::Get().MeasureText(font, s); };
  const Size text = platform::TextBlockSize(measure, DisplayText(), width, Format());
  // A wrapping label keeps its width and grows downwards.
  return {wordWrap_ ? width : text.width, text.height};
}

void Label::Paint(platform::Canvas& canvas, const Rect& bounds) {
  const platform::SystemColors* contrast = HighContrast();
  // In high contrast the system window color replaces the label's own fill color.
  if (!transparent_) canvas.FillRect(bounds, contrast != nullptr ? contrast->window : GetColor());
  Color text = FontColor();
  // A label under the hand cursor is clicked like a link, and looks like one.
  if (contrast != nullptr)
    text = GetCursor() == platform::Cursor::Hand ? contrast->hotLight : contrast->windowText;
  DrawControlText(*this, canvas, bounds, Font(), text, DisplayText(), Format());
}

std::wstring Label::WholeTextIfShortened() const {
  const std::wstring text = DisplayText();
  // Uses the label's own size at origin 0,0 with Paint's flags; an empty result means the whole
  // text fits.
  return LayoutShortens(Font(), text, {0, 0, Width(), Height()}, Format()) ? text : std::wstring();
}

Control::Action Label::ActionAt(int index) const {
  Action action = Control::ActionAt(index);
  // Whatever the index, the base's action is returned relabeled as a link.
  action.role = platform::AccessibleRole::Link;
  return action;
}

namespace lv = layout_values;
using lv::Json;

ClassInfo Label::LayoutClass() {
  PropertyTable t;
  t["WordWrap"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Label>(c).SetWordWrap(lv::Bool(v)); };
  t["EllipsisPosition"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<Label>(c).SetEllipsis(lv::EnumOf<EllipsisPosition>(
        v, {{"epNone", EllipsisPosition::None}, {"epEndEllipsis", EllipsisPosition::End},
            {"epPathEllipsis", EllipsisPosition::Path}}));
  };
  t["Alignment"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Label>(c).SetAlignment(lv::EnumOf(v, lv::kAlignments)); };
  t["Layout"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Label>(c).SetLayout(lv::EnumOf(v, lv::kLayouts)); };
  t["Transparent"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Label>(c).SetTransparent(lv::Bool(v)); };
  t["ShowAccelChar"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Label>(c).SetShowAccelChar(lv::Bool(v)); };
  // Label's entries are added to Control's table, so a layout can set both kinds of property.
  return {lv::MakeComponent<Label>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
