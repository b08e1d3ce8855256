#include "frames/common/counter_text.h"

#include <optional>
#include <string_view>

#include <boost/format.hpp>

namespace kxua {

namespace {

constexpr std::uint32_t kPlainFrom = 100;
constexpr std::uint32_t kPositionOnlyFrom = 10000;
// Boost.Format is not safe on every format: it reads the numbers of a directive
// (position, width, precision) into plain integers without a bound, so that more
// digits than a counter needs overflow them, pad to any width or make it allocate
// for billions of arguments; and some of its own directives throw its count of
// items off (a tabulation "%T" takes the next character, a "%" too, as its fill)
// so that it reads past them. A counter format from outside goes to it only when
// every directive is one a counter uses, with numbers of at most two digits.
constexpr std::size_t kLongestNumber = 2;
constexpr std::wstring_view kFlags = L"-+ #0";
constexpr std::wstring_view kSizes = L"hl";
constexpr std::wstring_view kConversions = L"sdiu";

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The digits from `at` on, at most one more than kLongestNumber of them.
std::size_t DigitsAt(const std::wstring& text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && n <= kLongestNumber && IsDigit(text[at + n])) ++n;
  return n;
}

// Where the directive that starts after the "%" at `at` ends, when it is "%N%"
// (N from 1 to 99) or a printf directive of the form
// [N$][flags][width][.precision][h|l]conversion, with one of "sdiu"; nothing for
// any other.
std::optional<std::size_t> CounterDirectiveEnd(const std::wstring& text, std::size_t at) {
  const auto in = [&](std::wstring_view set) { return at < text.size() && set.find(text[at]) != std::wstring_view::npos; };
  if (const std::size_t n = DigitsAt(text, at); n > 0 && text[at] != L'0') {
    if (n > kLongestNumber) return std::nullopt;
    if (at + n < text.size() && text[at + n] == L'%') return at + n + 1;  // %N%
    if (at + n < text.size() && text[at + n] == L'$') at += n + 1;        // a position
  }
  while (in(kFlags)) ++at;
  const auto number = [&] {
    const std::size_t n = DigitsAt(text, at);
    at += n;
    return n <= kLongestNumber;
  };
  if (!number()) return std::nullopt;  // the width
  if (at < text.size() && text[at] == L'.') {
    ++at;
    if (!number()) return std::nullopt;  // the precision
  }
  if (in(kSizes)) ++at;
  if (!in(kConversions)) return std::nullopt;
  return at + 1;
}

bool IsSafeCounterFormat(const std::wstring& format) {
  std::size_t i = 0;
  while ((i = format.find(L'%', i)) != std::wstring::npos) {
    if (i + 1 < format.size() && format[i + 1] == L'%') {
      i += 2;
      continue;
    }
    const std::optional<std::size_t> end = CounterDirectiveEnd(format, i + 1);
    if (!end) return false;
    i = *end;
  }
  return true;
}

std::wstring Format(const std::wstring& format, std::uint32_t position, std::uint32_t count,
                    bool withCount) {
  boost::wformat text(format);
  // Argument-count errors are off; a malformed format still throws.
  text.exceptions(boost::io::all_error_bits ^
                  (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
  text % position;
  if (withCount) text % count;
  return text.str();
}

}  // namespace

std::wstring CounterText(const std::wstring& format, std::uint32_t position, std::uint32_t count) {
  if (count >= kPositionOnlyFrom) return Format(L"%1%", position, count, false);
  if (count >= kPlainFrom || format.empty() || !IsSafeCounterFormat(format))
    return Format(kPlainCounterFormat, position, count, true);
  try {
    return Format(format, position, count, true);
  } catch (const boost::io::format_error&) {
    return Format(kPlainCounterFormat, position, count, true);
  }
}

}  // namespace kxua
