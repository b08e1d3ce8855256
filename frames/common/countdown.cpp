/*
 * Drives the auto-close countdown from a timer owned elsewhere. Restart loads the full viewing
 * time and starts ticks of kCloseTickMs. Each Tick subtracts one tick, and the last one zeroes the
 * time, disables the timer and calls over_ once. Pause stops the timer and resets to the full
 * time, while Stop keeps what remains.
 */
#include "frames/common/countdown.h"

#include <utility>

#include "ui/timer_component.h"

namespace kxua {

Countdown::Countdown(std::uint32_t viewingTimeMs, std::function<void(std::uint32_t)> showRemaining,
                     std::function<void()> over)
    : viewingTime_(viewingTimeMs),
      remaining_(viewingTimeMs),
      showRemaining_(std::move(showRemaining)),
      over_(std::move(over)) {}

void Countdown::Restart() {
  SetRemaining(viewingTime_);
  if (timer_ == nullptr) return;
  timer_->SetInterval(kCloseTickMs);
  timer_->SetEnabled(true);
}

void Countdown::SetRemaining(std::uint32_t ms) {
  remaining_ = ms;
  if (timer_ != nullptr && fades_) showRemaining_(ms);
}

void Countdown::Tick() {
  // A remainder of one tick or less ends on this tick, so the unsigned time never wraps below
  // zero.
  if (kCloseTickMs >= remaining_) {
    SetRemaining(0);
    // One close request: the host frees the frame when it gets to it.
    timer_->SetEnabled(false);
    over_();
  } else {
    SetRemaining(remaining_ - kCloseTickMs);
  }
}

void Countdown::Pause() {
  if (timer_ == nullptr) return;
  timer_->SetEnabled(false);
  SetRemaining(viewingTime_);
}

void Countdown::Resume() {
  if (timer_ != nullptr) timer_->SetEnabled(true);
}

void Countdown::Stop() {
  if (timer_ != nullptr) timer_->SetEnabled(false);
}

void Countdown::RestartTick() {
  if (Running()) timer_->Restart();
}

bool Countdown::Running() const { return timer_ != nullptr && timer_->Enabled(); }

}  // namespace kxua
