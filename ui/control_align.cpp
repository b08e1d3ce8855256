// How a control places its aligned children (top, bottom, left, right, client, or
// by hand with anchors) and what size it wants for them while it sizes itself.
#include <algorithm>

#include "ui/control.h"

namespace kxua::ui {

void Control::AlignControls(int oldWidth, int oldHeight) {
  aligning_ = true;
  Rect free{padding_.left, padding_.top, width_ - padding_.right, height_ - padding_.bottom};
  for (Align kind : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
    for (Control* child : std::vector<Control*>(controls_)) {
      if (!child->visible_ || child->align_ != kind) continue;
      const Spacing m = child->alignWithMargins_ ? child->margins_ : Spacing{};
      const int across = std::max(0, free.Width() - m.left - m.right);
      const int down = std::max(0, free.Height() - m.top - m.bottom);
      switch (kind) {
        case Align::Top:
          child->SetBounds(free.left + m.left, free.top + m.top, across, child->height_);
          free.top = child->top_ + child->height_ + m.bottom;
          break;
        case Align::Bottom:
          child->SetBounds(free.left + m.left, free.bottom - m.bottom - child->height_, across,
                           child->height_);
          // A child that sized itself to the new width sits on the edge again.
          child->SetTop(free.bottom - m.bottom - child->height_);
          free.bottom = child->top_ - m.top;
          break;
        case Align::Left:
          child->SetBounds(free.left + m.left, free.top + m.top, child->width_, down);
          free.left = child->left_ + child->width_ + m.right;
          break;
        case Align::Right:
          child->SetBounds(free.right - m.right - child->width_, free.top + m.top, child->width_,
                           down);
          child->SetLeft(free.right - m.right - child->width_);
          free.right = child->left_ - m.left;
          break;
        case Align::Client:
          child->SetBounds(free.left + m.left, free.top + m.top, across, down);
          break;
        case Align::None: break;
      }
    }
  }
  // Controls that are not aligned follow the edges they are anchored to.
  const int dw = width_ - oldWidth, dh = height_ - oldHeight;
  if (dw != 0 || dh != 0) {
    for (Control* child : std::vector<Control*>(controls_)) {
      if (child->align_ != Align::None) continue;
      Rect r = child->BoundsRect();
      const std::uint8_t a = child->anchors_;
      if ((a & anchor::Right) != 0) {
        if ((a & anchor::Left) == 0) r.left += dw;
        r.right += dw;
      } else if ((a & anchor::Left) == 0) {
        r.left += dw / 2;
        r.right += dw / 2;
      }
      if ((a & anchor::Bottom) != 0) {
        if ((a & anchor::Top) == 0) r.top += dh;
        r.bottom += dh;
      } else if ((a & anchor::Top) == 0) {
        r.top += dh / 2;
        r.bottom += dh / 2;
      }
      child->SetBounds(r.left, r.top, r.Width(), r.Height());
    }
  }
  aligning_ = false;
}

Size Control::PreferredSize(int width, int height) {
  // The stacks of aligned children, the widest or tallest side-aligned child in the
  // band between them, and the far edges of the children placed by hand. Children
  // that fill the rest do not count: they take what is left.
  int stackedDown = 0, stackedAcross = 0, band = 0;
  int farRight = 0, farBottom = 0;
  bool stretchesAcross = false, decidesWidth = false, decidesHeight = false;
  for (Control* child : controls_) {
    if (!child->visible_) continue;
    const Spacing m = child->alignWithMargins_ ? child->margins_ : Spacing{};
    switch (child->align_) {
      case Align::Top:
      case Align::Bottom:
        stackedDown += child->height_ + m.top + m.bottom;
        stretchesAcross = decidesHeight = true;
        break;
      case Align::Left:
      case Align::Right:
        stackedAcross += child->width_ + m.left + m.right;
        band = std::max(band, child->height_ + m.top + m.bottom);
        decidesWidth = decidesHeight = true;
        break;
      case Align::Client: stretchesAcross = true; break;
      case Align::None:
        farRight = std::max(farRight, child->left_ + child->width_);
        farBottom = std::max(farBottom, child->top_ + child->height_);
        decidesWidth = decidesHeight = true;
        break;
    }
  }
  int wantedHeight = std::max(padding_.top + stackedDown + band + padding_.bottom,
                              farBottom + padding_.bottom);
  int wantedWidth = std::max(padding_.left + stackedAcross + padding_.right, farRight + padding_.right);
  // Children stretched across take the width they are given, so it stays; a side
  // no child decides keeps its size too.
  if (stretchesAcross) wantedWidth = std::max(wantedWidth, width);
  if (!decidesWidth && !stretchesAcross) wantedWidth = width;
  if (!decidesHeight) wantedHeight = height;
  return {wantedWidth, wantedHeight};
}

}  // namespace kxua::ui
