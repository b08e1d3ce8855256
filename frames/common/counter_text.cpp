#include "frames/common/counter_text.h"

#include <cwchar>
#include <locale>

#include <boost/format.hpp>

namespace kxua {

namespace {

constexpr std::uint32_t kPlainFrom = 100;
constexpr std::uint32_t kPositionOnlyFrom = 10000;
// Boost.Format reads the numbers of a directive (argument position, width,
// precision) into plain integers without a bound: more digits than a counter
// needs would overflow them, pad to any width, or make it allocate for billions
// of arguments.
constexpr std::size_t kLongestNumberInDirective = 2;
// What may stand between a "%" and the letter that ends its directive, besides
// digits: position mark, precision, flags, brackets, asterisks and size letters.
constexpr wchar_t kDirectiveMarks[] = L"$.-+#' =_|*lhLqjztwI";

// True when a directive holds a number Boost.Format could not read safely: a run
// of more than kLongestNumberInDirective digits, or a character the formatting
// locale counts as a digit that is not one of "0" to "9" (it reads as a negative
// number). Digits are told as Boost.Format tells them, by the locale it formats
// in. Each directive is scanned from its "%" up to its conversion letter; "%%"
// is passed over.
bool HasUnsafeNumber(const std::wstring& format) {
  const auto& ctype = std::use_facet<std::ctype<wchar_t>>(std::locale());
  std::size_t i = 0;
  while ((i = format.find(L'%', i)) != std::wstring::npos) {
    std::size_t j = i + 1;
    if (j < format.size() && format[j] == L'%') {
      i = j + 1;
      continue;
    }
    std::size_t run = 0;
    bool digitsOnly = true;
    for (; j < format.size(); ++j) {
      const wchar_t c = format[j];
      if (ctype.is(std::ctype_base::digit, c)) {
        if (c < L'0' || c > L'9' || ++run > kLongestNumberInDirective) return true;
      } else if (std::wcschr(kDirectiveMarks, c) != nullptr) {
        run = 0;
        digitsOnly = false;
      } else {
        break;
      }
    }
    // "%N%" ends with its own "%"; any other directive is read again from where the
    // scan stopped, so that no "%" Boost.Format might start at goes unseen.
    i = j < format.size() && format[j] == L'%' && digitsOnly && j > i + 1 ? j + 1 : j;
  }
  return false;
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
  if (count >= kPlainFrom || format.empty() || HasUnsafeNumber(format))
    return Format(kPlainCounterFormat, position, count, true);
  try {
    return Format(format, position, count, true);
  } catch (const boost::io::format_error&) {
    return Format(kPlainCounterFormat, position, count, true);
  }
}

}  // namespace kxua
