// The pseudo-language "pseudo", as translators use one to look at every screen
// before the translations come: each English text with accented letters, its
// words lengthened by about 40% (as German or French run longer), between "[" and
// "]", so that a text cut short loses its bracket and one never translated shows
// plain. Format directives ("%s", "%d", "%1%"), markup tags and character
// references stay exactly as they are, so templates still fill and labels still
// read their markup.
#pragma once

#include <string>

namespace kxua::testbed {

inline constexpr wchar_t kPseudoLanguage[] = L"pseudo";

std::wstring Pseudolocalize(const std::wstring& text);

// The length of the format directive that starts at `at` ("%s", "%-10ls", "%.2f",
// "%%", "%1%"), as the pseudo-language keeps it whole; 0 when the "%" there, or the
// character, starts none.
std::size_t FormatDirectiveLength(const std::wstring& text, std::size_t at);

}  // namespace kxua::testbed
