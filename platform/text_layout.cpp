#include "platform/text_layout.h"

#include <algorithm>
#include <optional>

namespace kxua::platform {

namespace {

constexpr wchar_t kEllipsis[] = L"...";

bool Fits(const MeasureLine& measure, const std::wstring& text, int width) {
  return measure(text).width <= width;
}

// Splits at explicit line breaks (CR LF, CR or LF).
std::vector<std::wstring> SplitParagraphs(const std::wstring& text) {
  std::vector<std::wstring> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n') {
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The first `n` characters of `text`, and its last `n`, never half of a surrogate
// pair (where wchar_t has 16 bits).
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
std::wstring Head(const std::wstring& text, std::size_t n) {
  if (n > 0 && n < text.size() && IsLowSurrogate(text[n])) --n;
  return text.substr(0, n);
}
std::wstring Tail(const std::wstring& text, std::size_t n) {
  std::size_t start = text.size() - std::min(n, text.size());
  if (start > 0 && start < text.size() && IsLowSurrogate(text[start])) ++start;
  return text.substr(start);
}

// The longest prefix of `word` (at least one character) that fits `width`.
std::size_t FittingPrefix(const MeasureLine& measure, const std::wstring& word, int width) {
  std::size_t n = 1;
  while (n < word.size() && Fits(measure, word.substr(0, n + 1), width)) ++n;
  return n;
}

// Where a word wider than the line is split: after the last folder separator that
// fits, so that a path breaks between its folders and a file name stays whole;
// otherwise after as many characters as fit.
std::size_t SplitPoint(const MeasureLine& measure, const std::wstring& word, int width) {
  const std::size_t n = FittingPrefix(measure, word, width);
  if (n >= word.size()) return n;
  std::size_t at = n;
  while (at > 0 && !IsSeparator(word[at - 1])) --at;
  return at > 0 ? at : n;
}

// The longest `n` from 0 to `most` for which `fits(n)` holds, when it holds for
// everything shorter too; nothing when not even 0 fits.
template <class Fits>
std::optional<std::size_t> Longest(std::size_t most, Fits fits) {
  if (!fits(0)) return std::nullopt;
  std::size_t good = 0, bad = most + 1;
  while (bad - good > 1) {
    const std::size_t middle = good + (bad - good) / 2;
    (fits(middle) ? good : bad) = middle;
  }
  return good;
}

void WrapParagraph(const MeasureLine& measure, const std::wstring& paragraph, int width,
                   std::vector<std::wstring>& out) {
  std::wstring line;
  std::size_t i = 0;
  if (paragraph.empty()) {
    out.emplace_back();
    return;
  }
  while (i < paragraph.size()) {
    // The next word with the spaces before it.
    std::size_t end = i;
    while (end < paragraph.size() && paragraph[end] == L' ') ++end;
    while (end < paragraph.size() && paragraph[end] != L' ') ++end;
    std::wstring piece = paragraph.substr(i, end - i);
    if (Fits(measure, line + piece, width)) {
      line += piece;
      i = end;
      continue;
    }
    if (!line.empty()) {  // the word starts the next line, without its spaces
      out.push_back(line);
      line.clear();
      std::size_t start = piece.find_first_not_of(L' ');
      i += start == std::wstring::npos ? piece.size() : start;
      continue;
    }
    // A word wider than the line on its own is split where it must be.
    std::size_t start = piece.find_first_not_of(L' ');
    if (start == std::wstring::npos) start = piece.size();
    std::wstring word = piece.substr(start);
    if (word.empty()) {
      i = end;
      continue;
    }
    const std::size_t n = SplitPoint(measure, word, width);
    out.push_back(word.substr(0, n));
    i += start + n;
  }
  if (!line.empty()) out.push_back(line);
}

std::vector<std::wstring> BreakLines(const MeasureLine& measure, const std::wstring& text,
                                     int width, std::uint32_t format) {
  if ((format & text_format::SingleLine) != 0) {
    std::wstring line = text;
    std::replace(line.begin(), line.end(), L'\r', L' ');
    std::replace(line.begin(), line.end(), L'\n', L' ');
    return {line};
  }
  std::vector<std::wstring> lines;
  for (const std::wstring& paragraph : SplitParagraphs(text)) {
    if ((format & text_format::WordBreak) != 0 && width > 0)
      WrapParagraph(measure, paragraph, width, lines);
    else
      lines.push_back(paragraph);
  }
  return lines;
}

// The lines a rectangle `height` high shows: those that fit it, and a last one that
// only loses the bottom of its descent (a quarter of a line) to the edge.
std::size_t LinesShown(int height, int lineHeight) {
  if (lineHeight <= 0) return 1;
  return static_cast<std::size_t>(std::max(1, (height + lineHeight / 4) / lineHeight));
}

// A path wrapped into at most `room` lines: the folders lose their end behind
// "..." (as many of them as must), the file name stays whole; a name that does not
// fit on its own keeps its end.
std::vector<std::wstring> WrapPathInto(const MeasureLine& measure, const std::wstring& path, int width,
                                       std::size_t room) {
  const auto wrapped = [&](const std::wstring& text) {
    std::vector<std::wstring> lines;
    WrapParagraph(measure, text, width, lines);
    return lines;
  };
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash != std::wstring::npos && slash > 0) {
    const std::wstring last = path.substr(slash);
    const auto withHead = [&](std::size_t n) { return Head(path, n) + kEllipsis + last; };
    if (const auto head = Longest(slash, [&](std::size_t n) { return wrapped(withHead(n)).size() <= room; }))
      return wrapped(withHead(*head));
  }
  const std::wstring name = slash != std::wstring::npos ? path.substr(slash) : path;
  const auto withTail = [&](std::size_t n) { return kEllipsis + Tail(name, n); };
  const auto tail = Longest(name.size(), [&](std::size_t n) { return wrapped(withTail(n)).size() <= room; });
  return wrapped(withTail(tail.value_or(0)));
}

}  // namespace

std::wstring FileNameEllipsis(const MeasureLine& measure, const std::wstring& name, int width) {
  if (Fits(measure, name, width)) return name;
  // Its extensions ("pdf.exe" of "invoice.pdf.exe") stay whole; the ellipsis goes
  // into the name before them.
  const std::size_t slash = name.find_last_of(L"\\/");
  const std::size_t stem = slash == std::wstring::npos ? 0 : slash + 1;
  std::size_t dot = name.find(L'.', stem + 1);
  if (dot == std::wstring::npos) dot = name.size();
  const std::wstring extensions = name.substr(dot);
  const auto withHead = [&](std::size_t n) { return Head(name, n) + kEllipsis + extensions; };
  if (const auto head = Longest(dot, [&](std::size_t n) { return Fits(measure, withHead(n), width); }))
    return withHead(*head);
  // Not even the extensions fit: as much of the end as does.
  const auto withTail = [&](std::size_t n) { return kEllipsis + Tail(name, n); };
  return withTail(Longest(name.size(), [&](std::size_t n) { return Fits(measure, withTail(n), width); }).value_or(0));
}

std::wstring EndEllipsis(const MeasureLine& measure, const std::wstring& text, int width) {
  if (Fits(measure, text, width)) return text;
  std::wstring cut = text;
  while (!cut.empty() && !Fits(measure, cut + kEllipsis, width)) cut.pop_back();
  return cut + kEllipsis;
}

std::wstring PathEllipsis(const MeasureLine& measure, const std::wstring& text, int width) {
  if (Fits(measure, text, width)) return text;
  const std::size_t slash = text.find_last_of(L"\\/");
  if (slash == std::wstring::npos || slash == 0) return FileNameEllipsis(measure, text, width);
  const std::wstring last = text.substr(slash);  // with its separator
  const auto withHead = [&](std::size_t n) { return Head(text, n) + kEllipsis + last; };
  const auto head = Longest(slash, [&](std::size_t n) { return Fits(measure, withHead(n), width); });
  if (head && *head > 0) return withHead(*head);
  // Not even "...\name" fits: the name is shortened too.
  const std::wstring lead = kEllipsis + last.substr(0, 1);
  return lead + FileNameEllipsis(measure, last.substr(1), width - measure(lead).width);
}

std::vector<TextLine> LayoutText(const MeasureLine& measure, const std::wstring& text,
                                 const Rect& rect, std::uint32_t format) {
  const int width = rect.Width();
  std::vector<std::wstring> lines = BreakLines(measure, text, width, format);
  const int lineHeight = measure(L"").height;
  const std::size_t room = LinesShown(rect.Height(), lineHeight);
  if ((format & text_format::PathEllipsis) != 0) {
    if (lines.size() == 1)
      lines[0] = PathEllipsis(measure, lines[0], width);
    else if ((format & text_format::WordBreak) != 0 && lines.size() > room && width > 0 &&
             text.find_first_of(L"\r\n") == std::wstring::npos)
      lines = WrapPathInto(measure, text, width, room);
  }
  if ((format & text_format::EndEllipsis) != 0) {
    // Lines that would fall below the rectangle go; the last one kept says so.
    bool cut = false;
    if (lines.size() > room) {
      lines.resize(room);
      cut = true;
    }
    std::wstring& last = lines.back();
    if (cut) {
      std::wstring marked = last + kEllipsis;
      last = Fits(measure, marked, width) ? marked : EndEllipsis(measure, marked, width);
    } else {
      last = EndEllipsis(measure, last, width);
    }
  }

  const int blockHeight = lineHeight * static_cast<int>(lines.size());
  int y = rect.top;
  if ((format & text_format::VCenter) != 0)
    y += (rect.Height() - blockHeight) / 2;
  else if ((format & text_format::Bottom) != 0)
    y += rect.Height() - blockHeight;

  std::vector<TextLine> result;
  for (std::wstring& line : lines) {
    const int lineWidth = measure(line).width;
    int x = rect.left;
    if ((format & text_format::Center) != 0)
      x += (width - lineWidth) / 2;
    else if ((format & text_format::Right) != 0)
      x += width - lineWidth;
    result.push_back({std::move(line), {x, y}, lineWidth});
    y += lineHeight;
  }
  return result;
}

Size TextBlockSize(const MeasureLine& measure, const std::wstring& text, int width,
                   std::uint32_t format) {
  const int lineHeight = measure(L"").height;
  const auto lines = BreakLines(measure, text, width, format);
  int widest = 0;
  for (const std::wstring& line : lines) widest = std::max(widest, measure(line).width);
  return {widest, lineHeight * static_cast<int>(lines.size())};
}

}  // namespace kxua::platform
