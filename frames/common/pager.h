// Paging through the host's list of notifications of one kind: the position shown,
// the counter (lbNumElements, "3/12" in the notification's format) and the big
// number (lbNumVirus), the arrows (KXZEBtnLArrow and KXZEBtnRArrow, or BtnPrevious
// and BtnNext), and the navigation panel PanelDetails, shown once there are two.
// Nothing wraps around: the left arrow is off at the first, the right one at the
// last.
#pragma once

#include <cstdint>
#include <string>

namespace kxua::ui {
class Component;
class Control;
class KXUAButtonLuxEx;
}  // namespace kxua::ui

namespace kxua {

class Pager {
 public:
  // Which way a press goes: back to the previous notification or on to the next.
  enum class Way { Back, On };

  // Takes the controls of `frame`'s layout that it shows the position with; a
  // layout without them pages all the same.
  void FindControls(const ui::Component& frame);
  // The notification's counter format (its ElementsCounter, maybe translated).
  void SetCounterFormat(std::wstring format) { counterFormat_ = std::move(format); }

  // Shows `count` notifications and the position; true when the count changed.
  bool Update(std::uint32_t count);
  void SetIndex(std::uint32_t index) { index_ = index; }
  // Whether there is a notification that way.
  bool CanGo(Way way) const;
  // Whether that way's arrow is enabled, as the arrow keys ask.
  bool ArrowEnabled(Way way) const;

  std::uint32_t Count() const { return count_; }
  std::uint32_t Index() const { return index_; }

 private:
  std::uint32_t count_ = 0;
  std::uint32_t index_ = 0;
  std::wstring counterFormat_;
  ui::Control* navigation_ = nullptr;      // PanelDetails
  ui::Control* counter_ = nullptr;         // lbNumElements
  ui::Control* bigNumber_ = nullptr;       // lbNumVirus
  ui::KXUAButtonLuxEx* back_ = nullptr;    // KXZEBtnLArrow or BtnPrevious
  ui::KXUAButtonLuxEx* on_ = nullptr;      // KXZEBtnRArrow or BtnNext
};

}  // namespace kxua
