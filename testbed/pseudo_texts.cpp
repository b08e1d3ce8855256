#include "testbed/pseudo_texts.h"

#include <cwctype>
#include <vector>

namespace kxua::testbed {

namespace {

// Accented forms from Latin-1 and Latin Extended-A, which every font the toasts
// use has; letters without one there stay as they are.
wchar_t Accented(wchar_t c) {
  static const wchar_t kFrom[] = L"acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ";
  static const wchar_t kTo[] =
      L"\u00E5\u00E7\u010F\u00E9\u011D\u0125\u00EE\u0135\u0137\u013E\u00F1\u00F6\u0155\u0161\u0163\u00FB"
      L"\u0175\u00FD\u017E\u00C5\u00C7\u010E\u00C9\u011C\u0124\u00CE\u0134\u0136\u013D\u00D1\u00D6\u0154"
      L"\u0160\u0162\u00DB\u0174\u00DD\u017D";
  static_assert(sizeof kFrom == sizeof kTo);
  for (std::size_t i = 0; kFrom[i] != L'\0'; ++i)
    if (kFrom[i] == c) return kTo[i];
  return c;
}

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The word accented, with about two letters in five repeated, spread over it.
std::wstring Lengthened(const std::wstring& word) {
  const std::size_t n = word.size(), extra = (2 * n + 4) / 5;
  std::wstring out;
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = Accented(word[i]);
    out += c;
    if ((i + 1) * extra / n > i * extra / n) out += c;
  }
  return out;
}

}  // namespace

std::size_t FormatDirectiveLength(const std::wstring& text, std::size_t at) {
  if (at >= text.size() || text[at] != L'%') return 0;
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == L'%') return 2;
  std::size_t digits = i;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  if (digits > i && digits < text.size() && text[digits] == L'%') return digits + 1 - at;
  while (i < text.size() && std::wstring(L"-+ #0").find(text[i]) != std::wstring::npos) ++i;
  while (i < text.size() && (IsDigit(text[i]) || text[i] == L'*')) ++i;
  if (i < text.size() && text[i] == L'.') {
    ++i;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == L'*')) ++i;
  }
  while (i < text.size() && std::wstring(L"hlLqjzt").find(text[i]) != std::wstring::npos) ++i;
  if (i < text.size() && std::wstring(L"diouxXeEfFgGaAcspnS").find(text[i]) != std::wstring::npos)
    return i + 1 - at;
  return 0;
}

namespace {

// The length of the character reference at `at` ("&amp;", "&#233;"), or 0.
std::size_t ReferenceLength(const std::wstring& text, std::size_t at) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == L'#') ++i;
  const std::size_t name = i;
  while (i < text.size() && (IsAsciiLetter(text[i]) || IsDigit(text[i]))) ++i;
  return i > name && i < text.size() && text[i] == L';' ? i + 1 - at : 0;
}

struct Piece {
  std::wstring text;
  bool tag;  // markup, which shows nothing of itself
};

}  // namespace

std::wstring Pseudolocalize(const std::wstring& text) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (i < text.size()) {
    const wchar_t c = text[i];
    std::size_t kept = 0;
    bool tag = false;
    if (c == L'<') {
      const std::size_t close = text.find(L'>', i);
      if (close != std::wstring::npos) kept = close + 1 - i, tag = true;
    } else if (c == L'%') {
      kept = FormatDirectiveLength(text, i);
    } else if (c == L'&') {
      kept = ReferenceLength(text, i);
    }
    if (kept > 0) {
      pieces.push_back({text.substr(i, kept), tag});
      i += kept;
    } else if (IsAsciiLetter(c)) {
      std::size_t end = i;
      while (end < text.size() && IsAsciiLetter(text[end])) ++end;
      pieces.push_back({Lengthened(text.substr(i, end - i)), false});
      i = end;
    } else {
      pieces.push_back({std::wstring(1, c), false});
      ++i;
    }
  }
  // The brackets go round what shows: inside a paragraph or a link, never round
  // the tags that make it one.
  std::size_t first = pieces.size(), last = 0;
  for (std::size_t p = 0; p < pieces.size(); ++p)
    if (!pieces[p].tag) {
      if (first == pieces.size()) first = p;
      last = p;
    }
  std::wstring out;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (p == first) out += L'[';
    out += pieces[p].text;
    if (p == last && first != pieces.size()) out += L']';
  }
  return out;
}

}  // namespace kxua::testbed
