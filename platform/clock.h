// Time: the tick count, the wall clock and sleeping.
#pragma once

#include <cstdint>

namespace kxua::platform {

class Clock {
 public:
  // Milliseconds since an arbitrary start; never goes back.
  virtual std::uint64_t TickCount() = 0;
  // Whole seconds since 1970-01-01 UTC.
  virtual std::int64_t UnixTime() = 0;
  // Blocks the calling thread for `ms`; its messages and timers wait.
  virtual void Sleep(std::uint32_t ms) = 0;

 protected:
  ~Clock() = default;
};

}  // namespace kxua::platform
