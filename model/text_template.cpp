#include "model/text_template.h"

#include <optional>
#include <string_view>

#include <boost/format.hpp>

namespace kxua {

namespace {

// Boost.Format is not safe on every pattern: it reads the numbers of a directive
// (position, width, precision) into plain integers without a bound, so that more
// digits than a template needs overflow them, pad to any width or make it allocate
// for billions of arguments; and some of its own directives throw its count of
// items off (a tabulation "%T" takes the next character, a "%" too, as its fill)
// so that it reads past them. A pattern from outside goes to it only when every
// directive is one the product's texts use, with numbers of at most two digits.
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
// (N from 1 to 99), a printf directive [N$][flags][width][.precision][h|l]conversion
// with one of "sdiu", or such a directive between bars ("%|1$s|", the conversion
// optional); nothing for any other.
std::optional<std::size_t> DirectiveEnd(const std::wstring& text, std::size_t at) {
  const auto in = [&](std::wstring_view set) {
    return at < text.size() && set.find(text[at]) != std::wstring_view::npos;
  };
  const bool barred = at < text.size() && text[at] == L'|';
  if (barred) ++at;
  if (const std::size_t n = DigitsAt(text, at); n > 0 && text[at] != L'0') {
    if (n > kLongestNumber) return std::nullopt;
    if (!barred && at + n < text.size() && text[at + n] == L'%') return at + n + 1;  // %N%
    if (at + n < text.size() && text[at + n] == L'$') at += n + 1;                   // a position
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
  if (in(kConversions)) {
    ++at;
  } else if (!barred) {
    return std::nullopt;
  }
  if (!barred) return at;
  if (at >= text.size() || text[at] != L'|') return std::nullopt;
  return at + 1;
}

bool HasOnlyPlainDirectives(const std::wstring& pattern) {
  std::size_t i = 0;
  while ((i = pattern.find(L'%', i)) != std::wstring::npos) {
    if (i + 1 < pattern.size() && pattern[i + 1] == L'%') {
      i += 2;
      continue;
    }
    const std::optional<std::size_t> end = DirectiveEnd(pattern, i + 1);
    if (!end) return false;
    i = *end;
  }
  return true;
}

enum class Kind { Text, Integer, None };

// The kind of argument the directive starting at `pattern[at]` (just after its
// "%") takes, and its length; None for anything this formatter does not fill.
Kind DirectiveAt(const std::wstring& pattern, std::size_t at, std::size_t& length) {
  length = 0;
  if (at < pattern.size() && pattern[at] == L'l') length = 1;  // "l" changes nothing for us
  if (at + length >= pattern.size()) return Kind::None;
  const wchar_t conversion = pattern[at + length];
  ++length;
  switch (conversion) {
    case L's': return Kind::Text;
    case L'd':
    case L'i':
    case L'u': return Kind::Integer;
    default: return Kind::None;
  }
}

// Copies `pattern`, "%%" as "%", and hands every other "%" to `fill` with the
// place just after it. `fill` appends what its directive gives and returns where
// the pattern goes on, or nothing when no directive of its kind starts there: the
// "%" then stands as it is, and what follows it is plain text.
template <class Fill>
std::wstring Expand(const std::wstring& pattern, Fill fill) {
  std::wstring out;
  out.reserve(pattern.size());
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t percent = pattern.find(L'%', at);
    if (percent == std::wstring::npos) {
      out.append(pattern, at, std::wstring::npos);
      break;
    }
    out.append(pattern, at, percent - at);
    at = percent + 1;
    if (at < pattern.size() && pattern[at] == L'%') {
      out += L'%';
      ++at;
    } else if (const std::optional<std::size_t> next = fill(at, out)) {
      at = *next;
    } else {
      out += L'%';
    }
  }
  return out;
}

}  // namespace

std::wstring TemplateArgument::ToText() const {
  if (const auto* text = std::get_if<std::wstring>(&value_)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&value_)) return std::to_wstring(*number);
  return std::to_wstring(std::get<std::uint64_t>(value_));
}

std::wstring FillTemplate(const std::wstring& pattern,
                          const std::vector<TemplateArgument>& arguments) {
  auto next = arguments.begin();
  return Expand(pattern, [&](std::size_t at, std::wstring& out) -> std::optional<std::size_t> {
    std::size_t length = 0;
    const Kind kind = DirectiveAt(pattern, at, length);
    if (next == arguments.end() || kind == Kind::None || (kind == Kind::Text) != next->IsText())
      return std::nullopt;
    out += next->ToText();
    ++next;
    return at + length;
  });
}

std::wstring FillPositional(const std::wstring& pattern, const std::vector<std::wstring>& arguments) {
  // More digits than any argument count could need: read as plain text, not as a number.
  constexpr std::size_t kLongestPosition = 4;
  return Expand(pattern, [&](std::size_t at, std::wstring& out) -> std::optional<std::size_t> {
    std::size_t end = at;
    std::size_t position = 0;
    while (end < pattern.size() && end - at < kLongestPosition && pattern[end] >= L'0' &&
           pattern[end] <= L'9')
      position = position * 10 + static_cast<std::size_t>(pattern[end++] - L'0');
    if (end == at || end >= pattern.size() || pattern[end] != L'%' || position == 0)
      return std::nullopt;
    if (position <= arguments.size()) out += arguments[position - 1];
    return end + 1;
  });
}

std::optional<std::wstring> ProductFormat(const std::wstring& pattern,
                                          const std::vector<TemplateArgument>& arguments) {
  if (!HasOnlyPlainDirectives(pattern)) return std::nullopt;
  try {
    boost::wformat text(pattern);
    // Argument-count errors are off; a malformed pattern still throws.
    text.exceptions(boost::io::all_error_bits ^ (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
    for (const TemplateArgument& argument : arguments) argument.Visit([&text](const auto& value) { text % value; });
    return text.str();
  } catch (const boost::io::format_error&) {
    return std::nullopt;
  }
}

}  // namespace kxua
