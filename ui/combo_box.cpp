/*
 * Implements a drop-down list control. It keeps a list of texts and the index of the chosen one,
 * and paints the chosen text beside a drawn arrow button. A click opens a PopupList just below the
 * control, in screen coordinates. A pick in the popup goes through SetItemIndex and then fires
 * OnChange, but only when the index really changes. LayoutClass adds Items, ItemIndex, Style and
 * OnChange to the properties every control takes, so layouts can set them by name.
 */
#include "ui/combo_box.h"
#include "ui/layout_values.h"

#include "ui/windowed_control.h"

namespace kxua::ui {

void ComboBox::SetItems(std::vector<std::wstring> items) {
  items_ = std::move(items);
  // The index survives new items only if it still points inside the new list. For example, index 3
  // with two new items becomes -1, so Text never reads past the end.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  Invalidate();
}

void ComboBox::SetItemIndex(int index) {
  // Any out-of-range index, such as -2 or one past the end, becomes -1 (nothing chosen) rather
  // than failing. An unchanged result skips the repaint.
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Invalidate();
}

std::wstring ComboBox::Text() const {
  return itemIndex_ < 0 ? std::wstring() : items_[static_cast<std::size_t>(itemIndex_)];
}

void ComboBox::SetStyle(ComboStyle style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

void ComboBox::DropDown() {
  WindowedControl* host = HostWindow();
  // Opening needs a host window with an allocated handle, because the screen position is worked
  // out from it; a disabled combo box never drops down.
  if (host == nullptr || !host->HandleAllocated() || !Enabled()) return;
  // The popup is made on the first drop and reused after that.
  if (!list_) list_ = std::make_unique<PopupList>();
  const Point origin = OriginInWindow();
  // The popup's top-left corner is the control's bottom-left corner, turned from host client
  // coordinates into screen coordinates.
  const Point below = platform::Get().ClientToScreen(host->Handle(), {origin.x, origin.y + Height()});
  PopupList::DrawItem draw;
  // Only the owner-draw-variable style passes a draw callback; otherwise draw stays an empty
  // function.
  if (style_ == ComboStyle::OwnerDrawVariable)
    draw = [this](platform::Canvas& canvas, const Rect& rect, int index, bool selected) {
      DrawItem(canvas, rect, index, selected);
    };
  list_->Open(items_, below, Width(),
              [this](int index) {
                // Picking the item that is already chosen fires nothing.
                if (index == itemIndex_) return;
                SetItemIndex(index);
                Event event;
                event.sender = this;
                if (OnChange) OnChange(event);
              },
              std::move(draw));
}

void ComboBox::Click(Point point) {
  // A click while the list is open closes it instead of opening it again; OnClick fires either way
  // through Control::Click.
  if (DroppedDown())
    list_->Close();
  else
    DropDown();
  Control::Click(point);
}

void ComboBox::DrawItem(platform::Canvas& canvas, const Rect& rect, int index, bool selected) {
  canvas.FillRect(rect, selected ? PopupList::kSelectedBackground : GetColor());
  canvas.DrawText(rect, Font(), selected ? PopupList::kSelectedText : FontColor(),
                  items_[static_cast<std::size_t>(index)], 0);
}

void ComboBox::Paint(platform::Canvas& canvas, const Rect& bounds) {
  canvas.FillRect(bounds, GetColor());
  canvas.FrameRect(bounds, 0x00A0A0A0, 1);
  // The text keeps 3 px from the left edge and 2 px from the top and bottom, and leaves
  // kButtonWidth on the right for the arrow.
  const Rect text{bounds.left + 3, bounds.top + 2, bounds.right - kButtonWidth, bounds.bottom - 2};
  canvas.DrawText(text, Font(), FontColor(), Text(),
                  platform::text_format::SingleLine | platform::text_format::VCenter |
                      platform::text_format::EndEllipsis);
  // The drop button: a small triangle pointing down.
  const int cx = bounds.right - kButtonWidth / 2, cy = (bounds.top + bounds.bottom) / 2 - 1;
  // Each row is two pixels narrower than the one above it. Row 0 runs from cx-3 to cx+4 and row 3
  // from cx to cx+1, which makes a triangle pointing down.
  for (int row = 0; row < 4; ++row)
    canvas.Line({cx - 3 + row, cy + row}, {cx + 4 - row, cy + row}, FontColor());
}

namespace lv = layout_values;
using lv::Json;

ClassInfo ComboBox::LayoutClass() {
  PropertyTable t;
  t["Items"] = [](Component& c, const Json& v, LayoutContext&) {
    // Each array entry is turned into text by lv::Text; a non-array value raises PropertyError.
    if (!v.is_array()) throw PropertyError("expects a list of texts");
    std::vector<std::wstring> items;
    for (const Json& item : v) items.push_back(lv::Text(item));
    lv::As<ComboBox>(c).SetItems(std::move(items));
  };
  t["ItemIndex"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<ComboBox>(c).SetItemIndex(lv::Int(v)); };
  t["Style"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<ComboBox>(c).SetStyle(lv::EnumOf<ComboStyle>(
        v, {{"csDropDownList", ComboStyle::DropDownList},
            {"csOwnerDrawVariable", ComboStyle::OwnerDrawVariable}}));
  };
  t["OnChange"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<ComboBox>(c).OnChange = x.Handler(lv::Name(v)); };
  // The combo box's own entries are joined to Control's property table through lv::With.
  return {lv::MakeComponent<ComboBox>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
