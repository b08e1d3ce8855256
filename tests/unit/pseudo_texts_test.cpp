// The pseudo-language: longer, accented, bracketed texts whose directives and markup
// still work as the English ones do, served by the product's translator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text_template.h"
#include "model/text_utils.h"
#include "model/zym_utils.h"
#include "platform/sim/sim_platform.h"
#include "testbed/product.h"
#include "testbed/pseudo_texts.h"
#include "testbed/texts.h"

namespace kxua {
namespace {

using testbed::Pseudolocalize;

// The tags of `text`, in order.
std::vector<std::wstring> Tags(const std::wstring& text) {
  // Collects each substring from a '<' to the next '>'. A '<' with no later '>' ends the scan, so
  // unclosed text yields no tag. L"<b>x</b>" gives "<b>" and "</b>".
  std::vector<std::wstring> tags;
  for (std::size_t open = text.find(L'<'); open != std::wstring::npos; open = text.find(L'<', open + 1)) {
    const std::size_t close = text.find(L'>', open);
    if (close == std::wstring::npos) break;
    tags.push_back(text.substr(open, close + 1 - open));
  }
  return tags;
}

// Each case maps an English text to an exact pseudo text. Format directives such as %d, %1%,
// %-10ls and %%, entities such as &amp;, and whole tags pass unchanged. The brackets go around the
// visible text, inside the outermost tags. A '<' with no closing '>' counts as text, an empty
// string stays empty, and a text that is only a tag gets no brackets.
TEST(PseudoTexts, KeepDirectivesMarkupAndReferencesWhole) {
  const struct {
    const wchar_t* english;
    const wchar_t* pseudo;
  } cases[] = {
      {L"OK", L"[\u00D6\u0136\u0136]"},
      {L"%d of %s", L"[%d \u00F6ff %s]"},
      {L"%1% of %2%", L"[%1% \u00F6ff %2%]"},
      {L"%-10ls%%", L"[%-10ls%%]"},
      {L"<b>%1%</b>", L"<b>[%1%]</b>"},
      {L"<a href=\"#\">Go</a>", L"<a href=\"#\">[\u011C\u00F6\u00F6]</a>"},
      {L"Q&amp;A", L"[QQ&amp;\u00C5\u00C5]"},
      {L"50 % & more", L"[50 % & m\u00F6\u00F6\u0155\u00E9\u00E9]"},
      {L"<P align=\"center\">x<br/>y</P>", L"<P align=\"center\">[xx<br/>\u00FD\u00FD]</P>"},
      {L"a <unclosed", L"[\u00E5\u00E5 <\u00FB\u00F1\u00F1\u00E7\u013E\u013E\u00F6\u0161\u0161\u00E9\u010F\u010F]"},
      {L"", L""},
      {L"<br/>", L"<br/>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::wstring(c.pseudo), Pseudolocalize(c.english)) << testing::PrintToString(std::wstring(c.english));
}

// For each product text the tags must match in order. Filling both texts with the marks \x1 and
// \x2 must let the same placeholders through, so no directive was broken. The growth bound uses
// integers: a 20-character plain text must show between 26 and 32 characters, 1.3 to 1.6 times its
// length, brackets included.
TEST(PseudoTexts, EveryProductTextGrowsByAboutTwoFifthsAndStillFills) {
  for (const testbed::ProductText& text : testbed::ProductTexts()) {
    const std::wstring english = text.english, pseudo = Pseudolocalize(english);
    SCOPED_TRACE(testing::PrintToString(english));
    EXPECT_EQ(Tags(english), Tags(pseudo));
    const std::wstring filledEnglish = FillTemplate(english, {L"\x1", L"\x2"});
    const std::wstring filledPseudo = FillTemplate(pseudo, {L"\x1", L"\x2"});
    for (wchar_t mark : {L'\x1', L'\x2'})
      EXPECT_EQ(filledEnglish.find(mark) == std::wstring::npos, filledPseudo.find(mark) == std::wstring::npos);
    const std::wstring shown = StripMarkup(filledPseudo), plain = StripMarkup(filledEnglish);
    // At least two characters, so that both brackets can be checked.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(L'[', shown.front());
    EXPECT_EQ(L']', shown.back());
    // Short texts grow by their brackets mostly; sentences by about 40%.
    if (plain.size() >= 20) {
      EXPECT_GE(shown.size() * 10, plain.size() * 13) << testing::PrintToString(shown);
      EXPECT_LE(shown.size() * 10, plain.size() * 16) << testing::PrintToString(shown);
    }
  }
}

TEST(PseudoTexts, AreTheTranslatorsInThePseudoLanguage) {
  sim::ScopedSimPlatform sim;
  // A product in the pseudo language. Translate must turn both a text id and a designed Spanish
  // caption into pseudolocalized English.
  testbed::Product product(testbed::kPseudoLanguage);
  CZYMUtils utils;
  utils.Initialize(CZYMUtils::kAlertClient, product.Context());
  EXPECT_EQ(Pseudolocalize(L"Restart now"), utils.Translate(L"IDS_ALERT_RESTART_NOW"));
  EXPECT_EQ(Pseudolocalize(L"Hide"), utils.Translate(L"Ocultar"));
  EXPECT_EQ(L"IDS_UNKNOWN", utils.Translate(L"IDS_UNKNOWN")) << "the ids stay what they are";
  EXPECT_EQ(L"pseudo", testbed::ProductLanguages().back());
}

}  // namespace
}  // namespace kxua
