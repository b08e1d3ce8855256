// Counter formats come from the notification or the translator: any text, filled
// through Boost.Format for every kind of count, must neither crash nor reach
// undefined behaviour (this target runs under the sanitizers), and never grows
// without bound. A byte 0x01 followed by two more gives one wide character, so
// that digits of other scripts are reached too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frames/common/counter_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::wstring format;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0x01 && i + 2 < size) {
      format += static_cast<wchar_t>(data[i + 1] | (data[i + 2] << 8));
      i += 2;
    } else {
      format += static_cast<wchar_t>(data[i]);
    }
  }
  struct Counts {
    std::uint32_t position, count;
  };
  for (const Counts c : {Counts{1, 2}, Counts{42, 99}, Counts{5, 100}, Counts{3, 10000}, Counts{4294967295u, 4294967295u}}) {
    const std::wstring text = kxua::CounterText(format, c.position, c.count);
    // A directive is two characters at least and pads to two digits' width at most.
    if (text.size() > 64 + 100 * format.size()) std::abort();
  }
  return 0;
}
