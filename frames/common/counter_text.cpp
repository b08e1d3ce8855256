#include "frames/common/counter_text.h"

#include "model/text_template.h"

namespace kxua {

namespace {
constexpr std::uint32_t kPlainFrom = 100;
constexpr std::uint32_t kPositionOnlyFrom = 10000;
}  // namespace

std::wstring CounterText(const std::wstring& format, std::uint32_t position, std::uint32_t count) {
  if (count >= kPositionOnlyFrom) return std::to_wstring(position);
  const std::vector<TemplateArgument> arguments = {position, count};
  if (count < kPlainFrom && !format.empty())
    if (std::optional<std::wstring> text = ProductFormat(format, arguments)) return *text;
  return ProductFormat(kPlainCounterFormat, arguments).value_or(std::wstring());
}

}  // namespace kxua
