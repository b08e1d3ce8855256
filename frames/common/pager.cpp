/*
 * Tracks a count and a position, and mirrors them on whichever of the layout's controls were
 * found: the counter, the big number, the arrows and the navigation panel. FindControls must run
 * before Update, or there is nothing to show on.
 */
#include "frames/common/pager.h"

#include "frames/common/counter_text.h"
#include "ui/kxua_button_lux_ex.h"

namespace kxua {

namespace {

// The first name wins; the second is looked up only when the first is absent.
template <typename T>
T* EitherOf(const ui::Component& frame, const wchar_t* name, const wchar_t* otherName) {
  T* found = frame.Find<T>(name);
  return found != nullptr ? found : frame.Find<T>(otherName);
}

}  // namespace

void Pager::FindControls(const ui::Component& frame) {
  navigation_ = frame.Find<ui::Control>(L"PanelDetails");
  counter_ = frame.Find<ui::Control>(L"lbNumElements");
  bigNumber_ = frame.Find<ui::Control>(L"lbNumVirus");
  back_ = EitherOf<ui::KXUAButtonLuxEx>(frame, L"KXZEBtnLArrow", L"BtnPrevious");
  on_ = EitherOf<ui::KXUAButtonLuxEx>(frame, L"KXZEBtnRArrow", L"BtnNext");
}

bool Pager::Update(std::uint32_t count) {
  const std::uint32_t old = count_;
  count_ = count;
  // The panel is only ever shown here and never hidden, so it stays visible once the count has
  // passed one.
  if (count_ > 1 && navigation_ != nullptr) navigation_->SetVisible(true);
  // The counter is one-based: index 0 of 12 shows as 1 of 12.
  if (counter_ != nullptr) counter_->SetCaption(CounterText(counterFormat_, index_ + 1, count_));
  if (bigNumber_ != nullptr) bigNumber_->SetCaption(std::to_wstring(count_));
  const bool atFirst = index_ == 0;
  const bool atLast = index_ + 1 == count_;
  if (back_ != nullptr) back_->SetEnabled(!atFirst);
  if (on_ != nullptr) on_->SetEnabled(atFirst || !atLast);
  return count_ != old;
}

// CanGo goes by the position alone, while ArrowEnabled goes by the arrow's enabled state.
bool Pager::CanGo(Way way) const { return way == Way::Back ? index_ > 0 : index_ + 1 < count_; }

bool Pager::ArrowEnabled(Way way) const {
  const ui::KXUAButtonLuxEx* arrow = way == Way::Back ? back_ : on_;
  return arrow != nullptr && arrow->Enabled();
}

}  // namespace kxua
