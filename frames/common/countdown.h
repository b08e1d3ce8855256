// A frame's auto-close countdown: the layout's close timer takes kCloseTickMs off
// the remaining time at each tick, the host window fades out over the last
// kFadeTimeMs, the mouse over the toast holds it at the full viewing time, and when
// the time runs out the frame is told once.
#pragma once

#include <cstdint>
#include <functional>

#include "frames/common/alert_constants.h"

namespace kxua::ui {
class TimerComponent;
}  // namespace kxua::ui

namespace kxua {

class Countdown {
 public:
  // `showRemaining` shows the time left while the countdown fades (the frame's
  // fade of the host window); `over` runs when the time has run out.
  Countdown(std::uint32_t viewingTimeMs, std::function<void(std::uint32_t)> showRemaining,
            std::function<void()> over);

  // The layout's close timer; null for a frame that never closes by itself.
  void SetTimer(ui::TimerComponent* timer) { timer_ = timer; }
  void SetViewingTime(std::uint32_t ms) { viewingTime_ = ms; }
  // Whether the host window fades over the end of the viewing time.
  void SetFades(bool fades) { fades_ = fades; }

  // The full viewing time from now, the timer running.
  void Restart();
  // The time left; while the countdown has a timer and fades, it shows.
  void SetRemaining(std::uint32_t ms);
  // One tick of the timer: at the end, the timer stops and `over` runs.
  void Tick();
  // Under the mouse: held at the full viewing time until Resume.
  void Pause();
  void Resume();
  // Stopped where it is, for a while (a drag), until Restart.
  void Stop();
  // Restarts the timer's interval while it runs; a paused countdown stays paused.
  void RestartTick();

  bool HasTimer() const { return timer_ != nullptr; }
  bool Running() const;
  std::uint32_t ViewingTime() const { return viewingTime_; }
  std::uint32_t Remaining() const { return remaining_; }

 private:
  ui::TimerComponent* timer_ = nullptr;
  std::uint32_t viewingTime_;
  std::uint32_t remaining_;
  bool fades_ = true;
  std::function<void(std::uint32_t)> showRemaining_;
  std::function<void()> over_;
};

}  // namespace kxua
