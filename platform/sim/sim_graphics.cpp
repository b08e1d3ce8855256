// Painting into display lists, window transparency and scripted mouse input of the
// simulation.
#include <algorithm>

#include "platform/sim/sim_platform.h"
#include "platform/text_layout.h"

namespace kxua::sim {

namespace {

// Sets only kind, rect and colour; each caller fills in the fields its kind uses.
DisplayItem Item(DisplayItem::Kind kind, const Rect& rect, platform::Color color = 0) {
  DisplayItem item;
  item.kind = kind;
  item.rect = rect;
  item.color = color;
  return item;
}

// Packs client coordinates into a mouse message's lParam: x in the low 16 bits, y in the next 16,
// each cut to 16 bits, so (3, 5) gives 0x00050003 and an x of -1 gives 0xFFFF.
std::intptr_t PackPoint(int x, int y) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                    static_cast<std::uint32_t>(x & 0xFFFF));
}

// Records what is drawn instead of drawing it.
class RecordingCanvas final : public platform::Canvas {
 public:
  // The clip stack starts with the client rectangle, and PopClip never removes it, so
  // clips_.back() always exists; `list` is held by reference and must outlive the canvas.
  RecordingCanvas(SimPlatform& sim, std::vector<DisplayItem>& list, const Rect& client)
      : sim_(sim), list_(list), clips_{client} {}

  void FillRect(const Rect& rect, platform::Color color) override {
    Add(Item(DisplayItem::Kind::Fill, rect, color));
  }
  void FrameRect(const Rect& rect, platform::Color color, int width) override {
    DisplayItem item = Item(DisplayItem::Kind::Frame, rect, color);
    item.penWidth = width;
    Add(item);
  }
  void Line(platform::Point from, platform::Point to, platform::Color color) override {
    Add(Item(DisplayItem::Kind::Line, {from.x, from.y, to.x, to.y}, color));
  }
  // Each non-empty laid-out line becomes one Text item, as wide as its measured width and one
  // LineHeight tall, measured with the simulation's fixed metrics.
  void DrawText(const Rect& rect, const platform::Font& font, platform::Color color,
                const std::wstring& text, std::uint32_t format) override {
    auto measure = [&](const std::wstring& s) { return sim_.MeasureText(font, s); };
    for (platform::TextLine& line : platform::LayoutText(measure, text, rect, format)) {
      if (line.text.empty()) continue;
      DisplayItem item = Item(DisplayItem::Kind::Text,
                              {line.origin.x, line.origin.y, line.origin.x + line.width,
                               line.origin.y + SimPlatform::LineHeight(font)},
                              color);
      item.font = font;
      item.text = std::move(line.text);
      Add(item);
    }
  }
  void DrawBitmap(const Rect& rect, const platform::Bitmap& bitmap,
                  std::uint8_t opacity) override {
    DisplayItem item = Item(DisplayItem::Kind::Picture, rect);
    // The item keeps the bitmap's address, so the bitmap must outlive the display list.
    item.bitmap = &bitmap;
    item.opacity = opacity;
    Add(item);
  }
  // Each pushed clip is intersected with the one in force, so nested clips can only shrink.
  void PushClip(const Rect& rect) override { clips_.push_back(Intersect(clips_.back(), rect)); }
  Rect ClipBox() const override { return clips_.back(); }
  void PopClip() override {
    if (clips_.size() > 1) clips_.pop_back();
  }

 private:
  // Every item carries the clip in force when it was recorded.
  void Add(DisplayItem item) {
    item.clip = clips_.back();
    list_.push_back(std::move(item));
  }

  SimPlatform& sim_;
  std::vector<DisplayItem>& list_;
  std::vector<Rect> clips_;
};

}  // namespace

void SimPlatform::Invalidate(WindowHandle window) {
  if (SimWindow* w = Live(window))
    InvalidateArea(window, {0, 0, w->bounds.Width(), w->bounds.Height()});
}

void SimPlatform::InvalidateArea(WindowHandle window, const Rect& area) {
  SimWindow* w = Live(window);
  if (w == nullptr) return;
  ++w->invalidations;
  Rect& r = w->invalidArea;
  // Grows the pending area to the bounding box of old and new; the first request since the last
  // paint takes `area` as it is. For example, {0,0,10,10} then {20,5,30,15} gives {0,0,30,15}.
  r = w->invalid ? Rect{std::min(r.left, area.left), std::min(r.top, area.top),
                        std::max(r.right, area.right), std::max(r.bottom, area.bottom)}
                 : area;
  w->invalid = true;
}

void SimPlatform::RedrawNow(WindowHandle window) {
  // Parents paint before their children, as the system orders it; nothing inside a
  // hidden window paints.
  std::vector<WindowHandle> family;
  if (const SimWindow* w = Live(window); w != nullptr && w->visible) family.push_back(window);
  // family grows while it is scanned, so each visible child added is later scanned for its own
  // children, and parents come before children. Indexing is used because push_back can move the
  // elements. A hidden window is never added, so nothing under it paints.
  for (std::size_t i = 0; i < family.size(); ++i)
    for (auto& [handle, w] : windows_)
      if (w.parent == family[i] && w.visible) family.push_back(handle);
  for (WindowHandle handle : family) {
    // The window is looked up again because an earlier paint handler may have destroyed it.
    SimWindow* w = Live(handle);
    if (w == nullptr) continue;
    // Cleared before the dispatch, so an invalidation made during the paint stays pending.
    w->invalid = false;
    w->invalidArea = {};
    DispatchMessage({handle, platform::msg::Paint, 0, 0});
  }
}

void SimPlatform::PaintWindow(WindowHandle window,
                              const std::function<void(platform::Canvas&)>& paint) {
  SimWindow* w = Live(window);
  if (w == nullptr) return;
  std::vector<DisplayItem> list;
  RecordingCanvas canvas(*this, list, {0, 0, w->bounds.Width(), w->bounds.Height()});
  paint(canvas);
  // The paint callback may destroy the window, so it is looked up again before the list is stored;
  // a destroyed window's recording is dropped.
  if ((w = Live(window)) != nullptr) w->displayList = std::move(list);
}

const std::vector<DisplayItem>& SimPlatform::DisplayList(WindowHandle window) const {
  // A static empty list keeps the returned reference valid for unknown windows.
  static const std::vector<DisplayItem> kNone;
  const SimWindow* w = FindWindow(window);
  return w != nullptr ? w->displayList : kNone;
}

bool SimPlatform::TakePaint(Message& message) {
  // windows_ is ordered by handle, so the lowest-handled invalid, shown window is taken first.
  for (auto& [handle, w] : windows_) {
    if (!w.invalid) continue;
    // Like the system, hidden windows (or windows inside hidden ones) wait.
    bool shown = true;
    // Walks up the parent chain, stopping at a top-level window (parent 0) or a parent that is not
    // found; any hidden window on the way keeps this one invalid and waiting.
    for (const SimWindow* v = &w; v != nullptr && shown; v = FindWindow(v->parent)) {
      shown = v->visible;
      if (v->parent == 0) break;
    }
    if (!shown) continue;
    w.invalid = false;
    w.invalidArea = {};
    message = {handle, platform::msg::Paint, 0, 0};
    return true;
  }
  return false;
}

void SimPlatform::PaintPending() {
  Message message;
  while (TakePaint(message)) DispatchMessage(message);
}

void SimPlatform::SetAlpha(WindowHandle window, bool enabled, std::uint8_t alpha) {
  if (SimWindow* w = Live(window)) {
    w->alphaEnabled = enabled;
    w->alpha = alpha;
    // The Layered extended style follows the enabled flag.
    if (enabled)
      w->exStyle |= platform::exstyle::Layered;
    else
      w->exStyle &= ~platform::exstyle::Layered;
  }
}

void SimPlatform::TrackMouseLeave(WindowHandle window) {
  // One request yields at most one leave: MouseMessage clears the flag when it sends it.
  if (SimWindow* w = Live(window)) w->tracksLeave = true;
}

void SimPlatform::SetCapture(WindowHandle window) {
  const WindowHandle lost = capture_;
  capture_ = window;
  // The old capturer hears CaptureChanged only when capture moves to a different window; setting
  // the same window again, or taking capture when none was held, sends nothing.
  if (lost != 0 && lost != window) DispatchMessage({lost, platform::msg::CaptureChanged, 0, 0});
}

platform::Point SimPlatform::ClientToScreen(WindowHandle window, platform::Point point) {
  // Bounds are relative to the parent, so the origins are summed up the chain: a child at (10,20)
  // inside a top-level window at (100,200) maps client (1,1) to (111,221).
  for (const SimWindow* w = Live(window); w != nullptr; w = Live(w->parent)) {
    point.x += w->bounds.left;
    point.y += w->bounds.top;
    if (w->parent == 0) break;
  }
  return point;
}

void SimPlatform::MouseMessage(WindowHandle window, std::uint32_t id, int x, int y) {
  // A captured mouse talks to the capturing window, in its coordinates.
  if (capture_ != 0 && capture_ != window && Live(capture_) != nullptr) {
    // The point goes from `window` to screen coordinates, then into the capturing window's client
    // coordinates.
    const platform::Point screen = ClientToScreen(window, {x, y});
    const platform::Point origin = ClientToScreen(capture_, {0, 0});
    window = capture_;
    x = screen.x - origin.x;
    y = screen.y - origin.y;
  }
  // mouseWindow_ is updated even when the new window is 0 or gone, so the leave is not sent again
  // on the next move.
  if (mouseWindow_ != window) {
    SimWindow* left = Live(mouseWindow_);
    if (left != nullptr && left->tracksLeave) {
      left->tracksLeave = false;
      DispatchMessage({mouseWindow_, platform::msg::MouseLeave, 0, 0});
    }
    mouseWindow_ = window;
  }
  // Window 0 or a destroyed window: the mouse is off every window, and only the leave above goes
  // out.
  if (Live(window) == nullptr) return;
  DispatchMessage({window, platform::msg::SetCursor, window, 1 /* client area */});
  DispatchMessage({window, id, 0, PackPoint(x, y)});
}

void SimPlatform::MouseMove(WindowHandle window, int x, int y) {
  MouseMessage(window, platform::msg::MouseMove, x, y);
}

void SimPlatform::MouseDown(WindowHandle window, int x, int y) {
  // A press activates the window it lands in, unless that window never activates.
  Activate(window, platform::activation::ClickActive);
  MouseMessage(window, platform::msg::LeftButtonDown, x, y);
}

void SimPlatform::MouseUp(WindowHandle window, int x, int y) {
  MouseMessage(window, platform::msg::LeftButtonUp, x, y);
}

void SimPlatform::Click(WindowHandle window, int x, int y) {
  // The move comes first, so any leave and the cursor query precede the press.
  MouseMove(window, x, y);
  MouseDown(window, x, y);
  MouseUp(window, x, y);
}

}  // namespace kxua::sim
