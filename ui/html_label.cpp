/*
 * Lays out and paints a label whose text comes from parsed HTML. SetHTMLText parses it into doc_.
 * Each call to LayOut walks doc_.items: it splits text into runs of words and spaces, merges runs
 * that look alike into fragments, wraps them into lines, can shorten lines with "...", then places
 * the lines. Paint, hit testing, hover tracking, accessibility actions and clicks all call
 * Layout() again, so they share one geometry for the current size. hoveredAnchor_ is -1 or an
 * index into doc_.anchors; mouse moves set it, and it picks the link colour.
 */
#include "ui/html_label.h"
#include "ui/layout_values.h"

#include <algorithm>

#include "ui/painted_text.h"

namespace kxua::ui {

namespace {

// A Line is one visual line being built: width is where its last run ends, height is set after all
// runs are placed, and rule marks a horizontal-rule line.
struct Line {
  std::vector<HtmlFragment> fragments;
  int width = 0;
  int height = 0;
  HtmlAlign align = HtmlAlign::Left;
  bool rule = false;
};

Size Measure(const platform::Font& font, const std::wstring& text) {
  return platform::Get().MeasureText(font, text);
}

// Runs merge only when anchor, colour, font name, height, bold, italic and underline all match.
bool SameLook(const HtmlFragment& a, const platform::Font& font, Color color, int anchor) {
  return a.anchor == anchor && a.color == color && a.font.name == font.name &&
         a.font.height == font.height && a.font.bold == font.bold &&
         a.font.italic == font.italic && a.font.underline == font.underline;
}

// Shortens `line` until it and "..." fit `width`, then appends "...".
void EndWithEllipsis(Line& line, int width) {
  // An empty line gets no dots at all.
  if (line.fragments.empty()) return;
  const platform::Font font = line.fragments.back().font;
  const int dots = Measure(font, HtmlLabel::kEllipsis).width;
  // This removes one character at a time from the last fragment, re-measuring it and shrinking the
  // line by the difference, and drops fragments that become empty. For example, with width 100 and
  // dots 12, it trims until the line is at most 88 wide, or until the line is empty.
  while (!line.fragments.empty() && line.width + dots > width) {
    HtmlFragment& last = line.fragments.back();
    if (last.text.empty()) {
      line.fragments.pop_back();
      continue;
    }
    last.text.pop_back();
    const int w = Measure(last.font, last.text).width;
    line.width -= last.rect.Width() - w;
    last.rect.right = last.rect.left + w;
  }
  // "..." follows the last word, not the space after it.
  while (!line.fragments.empty() && !line.fragments.back().text.empty() &&
         line.fragments.back().text.back() == L' ') {
    HtmlFragment& f = line.fragments.back();
    f.text.pop_back();
    const int w = Measure(f.font, f.text).width;
    line.width -= f.rect.Width() - w;
    f.rect.right = f.rect.left + w;
  }
  // If trimming left nothing, the line ends without dots.
  if (line.fragments.empty()) return;
  HtmlFragment& last = line.fragments.back();
  last.text += HtmlLabel::kEllipsis;
  last.rect.right += dots;
  line.width += dots;
}

}  // namespace

// The label takes its parent's colour by default.
HtmlLabel::HtmlLabel(Component* owner) : Control(owner) { SetParentColor(true); }

// The same text does nothing. New text resets hoveredAnchor_, because anchor indexes refer to the
// old document.
void HtmlLabel::SetHTMLText(const std::wstring& html) {
  if (html == html_) return;
  html_ = html;
  doc_ = ParseHtml(html_);
  hoveredAnchor_ = -1;
  // With AutoSize on, the current bounds are set again so the size can follow the new text.
  if (AutoSize()) SetBounds(Left(), Top(), Width(), Height());
  Invalidate();
}

void HtmlLabel::SetWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  if (AutoSize()) SetBounds(Left(), Top(), Width(), Height());
  Invalidate();
}

void HtmlLabel::SetEllipsis(bool on) {
  if (on == ellipsis_) return;
  ellipsis_ = on;
  Invalidate();
}

void HtmlLabel::SetURLColor(Color color) {
  if (color == urlColor_) return;
  urlColor_ = color;
  Invalidate();
}

void HtmlLabel::SetHoverFontColor(Color color) {
  // Unlike the other setters, this one always invalidates, even for the same colour.
  hoverFontColor_ = color;
  Invalidate();
}

void HtmlLabel::SetTransparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  Invalidate();
}

void HtmlLabel::SetVAlignment(VAlign align) {
  if (align == valign_) return;
  valign_ = align;
  Invalidate();
}

HtmlLayout HtmlLabel::Layout() const { return LayOut(Width(), Height(), false); }

// With forSize true, ellipsis and vertical alignment are skipped, and horizontal alignment uses
// the widest line.
HtmlLayout HtmlLabel::LayOut(int width, int height, bool forSize) const {
  const platform::Font base = Font();
  const Color baseColor = FontColor();
  // Wrapping needs a positive width; width 0 means unlimited, which is what PreferredSize passes
  // when WordWrap is off.
  const bool wrap = wordWrap_ && width > 0;
  // This is the minimum height of every text line.
  const int baseHeight = Measure(base, L"").height;
  const Scale scale = DisplayScale();

  // The layout starts with one empty line; x is the pen position on the current line.
  std::vector<Line> lines(1);
  int x = 0;
  auto endLine = [&] {
    lines.emplace_back();
    x = 0;
  };
  for (const HtmlItem& item : doc_.items) {
    // A break opens a new line even after an empty one, so repeated breaks leave blank lines.
    if (item.kind == HtmlItem::Kind::LineBreak) {
      endLine();
      continue;
    }
    // "a<hr>b" gives three lines: "a", a rule line, then "b". The final endLine keeps the text
    // that follows off the rule line.
    if (item.kind == HtmlItem::Kind::Rule) {
      if (!lines.back().fragments.empty()) endLine();
      lines.back().rule = true;
      endLine();
      continue;
    }
    // Markup styles only add: bold in the base font stays bold, and links are always underlined.
    platform::Font font = base;
    font.bold = font.bold || item.style.bold;
    font.italic = font.italic || item.style.italic;
    font.underline = font.underline || item.style.underline || item.style.anchor >= 0;
    // This uses the same rounding as Font.Size: 12 pt at 96 dpi gives 1188 / 72 = 16, so the
    // height is -16.
    if (item.style.pointSize > 0) font.height = -(item.style.pointSize * scale.Dpi() + 36) / 72;
    Color color = item.style.color.value_or(baseColor);
    // A link's colour replaces any markup colour: the hover colour while hover_ is on and this
    // anchor is hovered, otherwise urlColor_.
    if (item.style.anchor >= 0)
      color = hover_ && item.style.anchor == hoveredAnchor_ ? HoverFontColor() : urlColor_;

    // Words and the spaces between them, so that lines break between words.
    const std::wstring& text = item.text;
    std::size_t i = 0;
    // Text splits into alternating runs of spaces and non-spaces, so "ab  cd" becomes "ab", "  "
    // and "cd". Only L' ' counts as a space.
    while (i < text.size()) {
      const bool space = text[i] == L' ';
      std::size_t end = i;
      while (end < text.size() && (text[end] == L' ') == space) ++end;
      const std::wstring piece = text.substr(i, end - i);
      i = end;
      const int w = Measure(font, piece).width;
      // The x > 0 test puts a word wider than the label alone on its own line instead of breaking
      // before it again.
      if (wrap && x > 0 && x + w > width) {
        endLine();
        if (space) continue;  // a line does not start with the spaces that broke it
      }
      Line& line = lines.back();
      // A line takes the alignment of the last item placed on it.
      line.align = item.align;
      if (!line.fragments.empty() && SameLook(line.fragments.back(), font, color, item.style.anchor)) {
        line.fragments.back().text += piece;
        line.fragments.back().rect.right += w;
      } else {
        HtmlFragment fragment;
        fragment.text = piece;
        // Fragments start at y 0; their final y is set once line heights are known.
        fragment.rect = {x, 0, x + w, Measure(font, L"").height};
        fragment.font = font;
        fragment.color = color;
        fragment.anchor = item.style.anchor;
        line.fragments.push_back(std::move(fragment));
      }
      x += w;
      line.width = x;
    }
  }
  // This drops the empty line left by a trailing break or rule, but keeps a lone line and rule
  // lines. "a<br>" ends with one line; "a<br><br>" keeps one blank line.
  if (lines.size() > 1 && lines.back().fragments.empty() && !lines.back().rule) lines.pop_back();

  for (Line& line : lines) {
    // Rule lines get the scaled kRuleHeight, text lines get the base font height, and a taller
    // fragment raises the line's height.
    line.height = line.rule ? scale.Px(kRuleHeight) : baseHeight;
    for (const HtmlFragment& f : line.fragments) line.height = std::max(line.height, f.rect.Height());
  }

  if (!forSize && ellipsis_ && width > 0) {
    // As many whole lines are kept as fit the height, and the first line always stays. With height
    // 40 and lines of 16, two lines are kept, because 48 > 40.
    if (wrap && height > 0) {
      int used = 0;
      std::size_t keep = 0;
      while (keep < lines.size() && (keep == 0 || used + lines[keep].height <= height))
        used += lines[keep++].height;
      if (keep < lines.size()) {
        // The last line kept says that more was there.
        lines.resize(keep);
        Line& last = lines.back();
        const int dots =
            last.fragments.empty() ? 0 : Measure(last.fragments.back().font, kEllipsis).width;
        // The limit is last.width + dots when that fits, so nothing is trimmed and "..." is just
        // added. Only past the width does the line get shortened.
        EndWithEllipsis(last, std::min(width, last.width + dots));
      }
    }
    // Any line still wider than the label, unwrapped or a single long word, ends in "..." as well.
    for (Line& line : lines)
      if (line.width > width) EndWithEllipsis(line, width);
  }

  HtmlLayout layout;
  int total = 0, widest = 0;
  for (const Line& line : lines) {
    total += line.height;
    widest = std::max(widest, line.width);
  }
  int y = 0;
  // When the content is taller than the height, y goes negative for Center and Bottom.
  if (!forSize && valign_ == VAlign::Center) y = (height - total) / 2;
  if (!forSize && valign_ == VAlign::Bottom) y = height - total;
  const int room = forSize || width <= 0 ? widest : width;
  for (Line& line : lines) {
    if (line.rule) layout.rules.push_back({y + line.height / 2, 0, room});
    int dx = 0;
    if (line.align == HtmlAlign::Center) dx = (room - line.width) / 2;
    if (line.align == HtmlAlign::Right) dx = room - line.width;
    for (HtmlFragment& f : line.fragments) {
      // Runs of different sizes share the line's bottom.
      const int h = f.rect.Height();
      f.rect = {f.rect.left + dx, y + line.height - h, f.rect.right + dx, y + line.height};
      layout.fragments.push_back(std::move(f));
    }
    y += line.height;
  }
  // The size is the widest line by the sum of heights, before any alignment offset.
  layout.size = {widest, total};
  return layout;
}

Size HtmlLabel::PreferredSize(int width, int height) {
  // With WordWrap on, the width stays as given and only the height comes from the wrapped layout;
  // otherwise the natural widest line is used.
  const Size text = LayOut(wordWrap_ ? width : 0, height, true).size;
  return {wordWrap_ ? width : text.width, text.height};
}

// The hit test uses half-open rectangles and returns the anchor of the first fragment hit, or -1.
// It lays out the label again on each call.
int HtmlLabel::AnchorIndexAt(Point point) const {
  for (const HtmlFragment& f : Layout().fragments)
    if (f.anchor >= 0 && point.x >= f.rect.left && point.x < f.rect.right &&
        point.y >= f.rect.top && point.y < f.rect.bottom)
      return f.anchor;
  return -1;
}

void HtmlLabel::Paint(platform::Canvas& canvas, const Rect& bounds) {
  // High contrast drops the markup's colours too: text is text, links are links.
  const platform::SystemColors* contrast = HighContrast();
  if (!transparent_) canvas.FillRect(bounds, contrast != nullptr ? contrast->window : GetColor());
  const HtmlLayout layout = Layout();
  for (const HtmlFragment& f : layout.fragments) {
    Color color = f.color;
    // In high contrast, links use hotLight and all other text uses windowText.
    if (contrast != nullptr) color = f.anchor >= 0 ? contrast->hotLight : contrast->windowText;
    canvas.DrawText({bounds.left + f.rect.left, bounds.top + f.rect.top, bounds.left + f.rect.right,
                     bounds.top + f.rect.bottom},
                    f.font, color, f.text, platform::text_format::SingleLine);
  }
  for (const HtmlRule& rule : layout.rules)
    canvas.Line({bounds.left + rule.left, bounds.top + rule.top},
                {bounds.left + rule.right, bounds.top + rule.top},
                contrast != nullptr ? contrast->windowText : FontColor());
  // The painted text is reported only while something listens for it.
  if (PaintedTextsHeard()) TellPainted(canvas, bounds, layout);
}

void HtmlLabel::TellPainted(const platform::Canvas& canvas, const Rect& bounds, const HtmlLayout& layout) {
  // shortened is true when LeavesCharactersOut finds characters of ShownText missing from the
  // drawn fragments; empty fragments add no rectangle.
  PaintedText shown{this, ShownText(), {}, canvas.ClipBox(), false};
  if (shown.text.empty()) return;
  std::wstring drawn;
  for (const HtmlFragment& f : layout.fragments) {
    drawn += f.text;
    if (!f.text.empty())
      shown.pieces.push_back({bounds.left + f.rect.left, bounds.top + f.rect.top, bounds.left + f.rect.right,
                              bounds.top + f.rect.bottom});
  }
  shown.shortened = LeavesCharactersOut(shown.text, drawn);
  TellPaintedText(shown);
}

platform::Cursor HtmlLabel::CursorAt(Point point) {
  return AnchorIndexAt(point) >= 0 ? platform::Cursor::Hand : GetCursor();
}

void HtmlLabel::MouseMove(Point point) {
  const int index = AnchorIndexAt(point);
  if (index == hoveredAnchor_) return;
  const int left = hoveredAnchor_;
  // State is updated and the label invalidated before the handlers run, so they see the new
  // hoveredAnchor_.
  hoveredAnchor_ = index;
  if (hover_) Invalidate();
  if (left >= 0) Fire(OnAnchorExit, point, doc_.anchors[static_cast<std::size_t>(left)]);
  // The exit handler may change hoveredAnchor_, for example through SetHTMLText resetting it to
  // -1; the enter event is then skipped.
  if (index >= 0 && index == hoveredAnchor_)
    Fire(OnAnchorEnter, point, doc_.anchors[static_cast<std::size_t>(index)]);
}

void HtmlLabel::MouseLeave() {
  if (hoveredAnchor_ >= 0) {
    const int left = hoveredAnchor_;
    hoveredAnchor_ = -1;
    if (hover_) Invalidate();
    // The exit event on leaving carries an empty point.
    Fire(OnAnchorExit, {}, doc_.anchors[static_cast<std::size_t>(left)]);
  }
  Control::MouseLeave();
}

std::wstring HtmlLabel::ShownText() const {
  std::wstring text;
  // Text items are joined, and every other item, break or rule, becomes a newline.
  for (const HtmlItem& item : doc_.items) text += item.kind == HtmlItem::Kind::Text ? item.text : L"\n";
  return text;
}

std::wstring HtmlLabel::WholeTextIfShortened() const {
  std::wstring drawn;
  for (const HtmlFragment& f : Layout().fragments) drawn += f.text;
  const std::wstring whole = ShownText();
  return LeavesCharactersOut(whole, drawn) ? whole : std::wstring();
}

// There is one action per anchor, but only while OnAnchorClick is set.
int HtmlLabel::ActionCount() const {
  return OnAnchorClick ? static_cast<int>(doc_.anchors.size()) : Control::ActionCount();
}

std::optional<Rect> HtmlLabel::FirstPieceOf(int index) const {
  for (const HtmlFragment& f : Layout().fragments)
    if (f.anchor == index) return f.rect;
  return std::nullopt;
}

Control::Action HtmlLabel::ActionAt(int index) const {
  if (!OnAnchorClick) return Control::ActionAt(index);
  Action action{platform::AccessibleRole::Link, {}, {}};
  // The name joins all text of that anchor. The bounds are the union of its fragments; a link cut
  // off the label keeps empty bounds.
  for (const HtmlItem& item : doc_.items)
    if (item.kind == HtmlItem::Kind::Text && item.style.anchor == index) action.name += item.text;
  bool first = true;
  for (const HtmlFragment& f : Layout().fragments) {
    if (f.anchor != index) continue;
    Rect& r = action.bounds;
    r = first ? f.rect
              : Rect{std::min(r.left, f.rect.left), std::min(r.top, f.rect.top),
                     std::max(r.right, f.rect.right), std::max(r.bottom, f.rect.bottom)};
    first = false;
  }
  return action;
}

void HtmlLabel::DoAction(int index) {
  if (!OnAnchorClick) return Control::DoAction(index);
  // An index out of range is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= doc_.anchors.size()) return;
  // As a click on the link's first piece; a link cut off the label is still followed.
  if (std::optional<Rect> piece = FirstPieceOf(index))
    Click({(piece->left + piece->right) / 2, (piece->top + piece->bottom) / 2});
  else
    Fire(OnAnchorClick, {}, doc_.anchors[static_cast<std::size_t>(index)]);
}

void HtmlLabel::Click(Point point) {
  const int index = AnchorIndexAt(point);
  // The anchor's handler runs before the control's own click.
  if (index >= 0) Fire(OnAnchorClick, point, doc_.anchors[static_cast<std::size_t>(index)]);
  Control::Click(point);
}

namespace lv = layout_values;
using lv::Json;

ClassInfo HtmlLabel::LayoutClass() {
  PropertyTable t;
  t["HTMLText"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetHTMLText(lv::Text(v)); };
  t["AutoSizing"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetAutoSizing(lv::Bool(v)); };
  t["WordWrap"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetWordWrap(lv::Bool(v)); };
  t["Ellipsis"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetEllipsis(lv::Bool(v)); };
  t["Hover"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetHover(lv::Bool(v)); };
  t["URLColor"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetURLColor(lv::ColorOf(v)); };
  t["HoverFontColor"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetHoverFontColor(lv::ColorOf(v)); };
  t["Transparent"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<HtmlLabel>(c).SetTransparent(lv::Bool(v)); };
  t["VAlignment"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<HtmlLabel>(c).SetVAlignment(lv::EnumOf<HtmlLabel::VAlign>(
        v, {{"tvaTop", HtmlLabel::VAlign::Top}, {"tvaCenter", HtmlLabel::VAlign::Center},
            {"tvaBottom", HtmlLabel::VAlign::Bottom}}));
  };
  t["OnAnchorClick"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<HtmlLabel>(c).OnAnchorClick = x.Handler(lv::Name(v)); };
  t["OnAnchorEnter"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<HtmlLabel>(c).OnAnchorEnter = x.Handler(lv::Name(v)); };
  t["OnAnchorExit"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<HtmlLabel>(c).OnAnchorExit = x.Handler(lv::Name(v)); };
  // Layouts may create this label; its properties are Control's combined with these.
  return {lv::MakeComponent<HtmlLabel>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
