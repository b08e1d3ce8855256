/*
 * Implements the base visual control: its place in the parent and child tree, geometry with
 * constraints and self-sizing, inherited colour and font, repainting, hit-testing and event
 * firing. A windowless control has no window of its own. HostWindow, OriginInWindow and Invalidate
 * walk up parent_ to the first windowed ancestor, which gets the repaint areas and is told to
 * forget controls that are removed or hidden. SetBounds is the one path for size changes: it
 * applies CanResize, self-sizing and constraints, aligns the children, fires OnResize and OnMove,
 * and then tells the parent. The aligning_ and fitting_ flags stop alignment and fitting from
 * starting again while they run.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/windowed_control.h"

namespace kxua::ui {

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
  // Owned components go first, while this control's state is still whole for them to use.
  DestroyComponents();
  // The host drops its pointer to this control. The repaint of the area it leaves is skipped when
  // the parent is itself being torn down.
  if (WindowedControl* host = parent_ != nullptr ? parent_->HostWindow() : nullptr) {
    host->Forget(*this);
    // What showed this control shows what was behind it now.
    if (!parent_->Destroying() && Showing()) Invalidate();
  }
  // Children are cut loose so they never reach back into this control once it is freed.
  for (Control* child : controls_) child->parent_ = nullptr;
  if (parent_ != nullptr) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The parent closes the gap by realigning, unless it is in the middle of aligning or is being
    // destroyed.
    if (!parent_->aligning_ && !parent_->Destroying()) parent_->Realign();
  }
}

void Control::SetParent(Control* parent) {
  // A control cannot be made its own parent, and setting the same parent again does nothing.
  if (parent == parent_ || parent == this) return;
  if (parent_ != nullptr) {
    if (WindowedControl* host = parent_->HostWindow()) host->Forget(*this);
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->Realign();
    parent_->Invalidate();
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->controls_.push_back(this);
    // The parent's font may be a new one to fit.
    if (parentFont_) ParentFontChanged();
    parent_->Realign();
  }
  // Runs after parent_ changes, so it repaints the control at its new place.
  Invalidate();
}

WindowedControl* Control::HostWindow() {
  for (Control* c = this; c != nullptr; c = c->parent_)
    if (c->IsWindowed()) return static_cast<WindowedControl*>(c);
  return nullptr;
}

Point Control::OriginInWindow() {
  Point origin;
  // Offsets add up to, but not including, the first windowed ancestor. For example, a child at
  // (5,7) in a panel at (10,20) on a form gives (15,27).
  for (Control* c = this; c != nullptr && !c->IsWindowed(); c = c->parent_) {
    origin.x += c->left_;
    origin.y += c->top_;
  }
  return origin;
}

// A maximum of 0 means no limit. The minimums apply last, so they win when the limits conflict:
// min 50 and max 40 give 50. Negative sizes become 0.
Size Control::Constrain(Size size) const {
  const SizeConstraints& c = constraints_;
  if (c.maxWidth > 0) size.width = std::min(size.width, c.maxWidth);
  if (c.maxHeight > 0) size.height = std::min(size.height, c.maxHeight);
  size.width = std::max({size.width, c.minWidth, 0});
  size.height = std::max({size.height, c.minHeight, 0});
  return size;
}

Size Control::AutoSized(int width, int height) {
  if (!autoSize_ || autoSizeSuspended_ > 0) return {width, height};
  const Size wanted = PreferredSize(width, height);
  // The parent decides the dimensions the alignment stretches.
  switch (align_) {
    // Along the alignment the parent sets the size; only the other side follows the content.
    case Align::Top:
    case Align::Bottom: return {width, wanted.height};
    case Align::Left:
    case Align::Right: return {wanted.width, height};
    case Align::Client: return {width, height};
    case Align::None: break;
  }
  return wanted;
}

void Control::SetBounds(int left, int top, int width, int height) {
  // CanResize may change the requested size before self-sizing and the constraints apply.
  CanResize(width, height);
  const Size size = Constrain(AutoSized(width, height));
  const bool moved = left != left_ || top != top_;
  const bool resized = size.width != width_ || size.height != height_;
  if (!moved && !resized) return;
  const int oldWidth = width_, oldHeight = height_;
  Invalidate();  // the place it leaves
  left_ = left;
  top_ = top;
  width_ = size.width;
  height_ = size.height;
  if (resized) {
    // AlignControls uses the old size to move anchored children by the difference.
    AlignControls(oldWidth, oldHeight);
    // Children laid out for the new size may want another: settle once more.
    if (autoSize_ && !fitting_) {
      fitting_ = true;
      const Size settled = Constrain(AutoSized(width_, height_));
      if (settled.width != width_ || settled.height != height_) {
        const int w = width_, h = height_;
        width_ = settled.width;
        height_ = settled.height;
        AlignControls(w, h);
      }
      fitting_ = false;
    }
  }
  BoundsChanged(moved, resized);
  Invalidate();
  if (resized) Fire(OnResize);
  if (moved) Fire(OnMove);
  // The parent learns of the change so it can realign or fit itself again.
  if (parent_ != nullptr) parent_->ChildChanged(*this);
}

void Control::ChildChanged(Control& child) {
  if (aligning_) return;
  // A child without alignment, inside a parent that does not size itself, changes nothing else.
  if (child.align_ != Align::None || autoSize_) Realign();
}

void Control::ResumeAutoSize() {
  // Suspends nest. Only the last resume realigns, and a resume with nothing suspended is ignored.
  if (autoSizeSuspended_ > 0 && --autoSizeSuspended_ == 0) Realign();
}

void Control::Realign() {
  if (aligning_) return;
  AlignControls(width_, height_);
  // Calling SetBounds with the current bounds makes AutoSized work out the size again from the
  // aligned children.
  if (autoSize_) SetBounds(left_, top_, width_, height_);  // fits to the aligned children
}

void Control::SetAlign(Align align) {
  if (align == align_) return;
  align_ = align;
  Changed();
  Realign();
}

void Control::SetAlignWithMargins(bool on) {
  if (on == alignWithMargins_) return;
  alignWithMargins_ = on;
  Changed();
}

void Control::SetMargins(const Spacing& margins) {
  if (margins == margins_) return;
  margins_ = margins;
  // Margins only change the layout while AlignWithMargins is on.
  if (alignWithMargins_) Changed();
}

void Control::SetPadding(const Spacing& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  Realign();
  Invalidate();
}

void Control::SetConstraints(const SizeConstraints& constraints) {
  constraints_ = constraints;
  // There is no equality check here; SetBounds applies the new limits to the current size.
  SetBounds(left_, top_, width_, height_);
}

void Control::SetAutoSize(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  if (autoSize_) Realign();
}

void Control::Changed() {
  Invalidate();
  if (parent_ != nullptr) parent_->Realign();
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  // The repaint comes before the flag changes, because Invalidate does nothing for a hidden
  // control.
  if (!visible) Invalidate();  // the area it covered
  visible_ = visible;
  VisibleChanged();
  if (!visible_) {
    if (WindowedControl* host = parent_ != nullptr ? parent_->HostWindow() : nullptr)
      host->Forget(*this);
  }
  Changed();
}

bool Control::Showing() const {
  for (const Control* c = this; c != nullptr; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
}

Color Control::GetColor() const {
  // ParentColor follows the chain of parents; a control without a parent uses its own colour.
  return parentColor_ && parent_ != nullptr ? parent_->GetColor() : color_;
}

void Control::SetColor(Color color) {
  // Setting a colour always turns ParentColor off, even when the value is the same.
  if (color == color_ && !parentColor_) return;
  color_ = color;
  parentColor_ = false;
  Invalidate();
}

void Control::SetParentColor(bool on) {
  if (on == parentColor_) return;
  parentColor_ = on;
  Invalidate();
}

Color Control::BackgroundColor() const { return GetColor(); }

const platform::SystemColors* Control::HighContrast() {
  WindowedControl* host = HostWindow();
  return host != nullptr && host->HighContrastColors() ? &*host->HighContrastColors() : nullptr;
}

Scale Control::DisplayScale() const {
  for (const Control* c = this; c != nullptr; c = c->parent_)
    if (c->IsWindowed()) return static_cast<const WindowedControl*>(c)->WindowScale();
  return Scale();
}

platform::Font Control::Font() const {
  return parentFont_ && parent_ != nullptr ? parent_->Font() : font_;
}

Color Control::FontColor() const {
  return parentFont_ && parent_ != nullptr ? parent_->FontColor() : fontColor_;
}

void Control::SetFont(const platform::Font& font) {
  // The colour comes along from the parent the first time the font becomes its own.
  if (parentFont_) fontColor_ = FontColor();
  font_ = font;
  parentFont_ = false;
  if (autoSize_) SetBounds(left_, top_, width_, height_);
  // Goes over a copy, because refitting a child can run alignment while the loop is in progress.
  for (Control* child : std::vector<Control*>(controls_))
    if (child->parentFont_) child->ParentFontChanged();
  Invalidate();
}

void Control::ParentFontChanged() {
  if (autoSize_) SetBounds(left_, top_, width_, height_);
  for (Control* child : std::vector<Control*>(controls_))
    if (child->parentFont_) child->ParentFontChanged();
}

void Control::SetFontColor(Color color) {
  // The inherited font is kept as the control's own before the link to the parent is cut.
  if (parentFont_) font_ = Font();
  fontColor_ = color;
  parentFont_ = false;
  Invalidate();
}

void Control::SetParentFont(bool on) {
  if (on == parentFont_) return;
  parentFont_ = on;
  ParentFontChanged();
  Invalidate();
}

void Control::SetCaption(const std::wstring& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (autoSize_) SetBounds(left_, top_, width_, height_);
  Invalidate();
}

void Control::SetHint(const std::wstring& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (WindowedControl* host = HostWindow()) host->HintChanged(*this);
}

void Control::Invalidate() {
  // A windowed control repaints its whole window.
  if (IsWindowed()) return static_cast<WindowedControl*>(this)->InvalidateWindow();
  // Only the control's own rectangle: its children lie inside it, and what it shows
  // is clipped to it.
  if (!visible_) return;
  const Point origin = OriginInWindow();
  // Any hidden ancestor means nothing shows, so nothing is repainted. The area is in host client
  // coordinates.
  for (Control* c = parent_; c != nullptr; c = c->parent_) {
    if (!c->visible_) return;
    if (c->IsWindowed())
      return static_cast<WindowedControl*>(c)->InvalidateArea(
          {origin.x, origin.y, origin.x + width_, origin.y + height_});
  }
}

Control* Control::ControlAt(Point point) {
  // The last child drawn is on top.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* child = *it;
    if (!child->visible_ || !child->enabled_ || child->IsWindowed()) continue;
    if (point.x >= child->left_ && point.x < child->left_ + child->width_ &&
        point.y >= child->top_ && point.y < child->top_ + child->height_)
      return child->ControlAt({point.x - child->left_, point.y - child->top_});
  }
  return this;
}

void Control::Fire(const EventHandler& handler, Point point, const std::wstring& anchor) {
  if (!handler) return;
  Event event;
  event.sender = this;
  event.point = point;
  event.anchor = anchor;
  // The copy keeps the handler alive even if it assigns OnClick or similar while it runs.
  EventHandler copy = handler;  // the handler may replace itself
  copy(event);
}

void Control::MouseEnter() { Fire(OnMouseEnter); }

void Control::MouseLeave() { Fire(OnMouseLeave); }

void Control::MouseDown(const Event& event) {
  if (!OnMouseDown) return;
  EventHandler copy = OnMouseDown;
  copy(event);
}

void Control::MouseUp(const Event& event) {
  if (!OnMouseUp) return;
  EventHandler copy = OnMouseUp;
  copy(event);
}

void Control::Click(Point point) { Fire(OnClick, point); }

std::wstring Control::HintShown() const {
  if (showHint_ && !hint_.empty()) return hint_;
  // With no hint to show, the control falls back to its whole text when that text is shown
  // shortened.
  return WholeTextIfShortened();
}

std::wstring Control::AccessibleName() const {
  if (!accessibleName_.empty()) return accessibleName_;
  std::wstring shown = ShownText();
  if (!shown.empty()) return shown;
  // An empty caption falls back to the hint, which may also be empty.
  return !caption_.empty() ? caption_ : hint_;
}

Control::Action Control::ActionAt(int index) const {
  // The index is not used here: the one action covers the whole control in its own coordinates.
  return {platform::AccessibleRole::PushButton, AccessibleName(), {0, 0, width_, height_}};
}

}  // namespace kxua::ui
