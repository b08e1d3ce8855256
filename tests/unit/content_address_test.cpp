// The campaign's local file as an address, and back: the address the web view is
// given, and the file any way of writing an address names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/content_address.h"

namespace kxua {
namespace {

// Copies each wide character into a char, so it is only fit for labelling failures.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Each path's address, which names that path again.
TEST(LocalContentAddress, IsAnEscapedFileAddressThatNamesThePathAgain) {
  const struct Case {
    const wchar_t* path;
    const wchar_t* address;
  } cases[] = {
      {L"C:\\pages\\offer.htm", L"file:///C:/pages/offer.htm"},
      {L"C:\\pages\\offer.mht.html", L"file:///C:/pages/offer.mht.html"},
      {L"C:\\pages.mht\\offer", L"file:///C:/pages.mht/offer"},
      {L"C:\\pages\\winter.MHT", L"mhtml:file:///C:/pages/winter.MHT"},
      {L"C:\\Offers #1\\100% off?.html", L"file:///C:/Offers%20%231/100%25%20off%3F.html"},
      {L"C:\\a[1]{2}^`|\"<>\\b;c=d&e'f(g)!~.html", L"file:///C:/a%5B1%5D%7B2%7D%5E%60%7C%22%3C%3E/b;c=d&e'f(g)!~.html"},
      {L"C:\\tab\there.html", L"file:///C:/tab%09here.html"},
      {L"\\\\server\\share\\offer.html", L"file://server/share/offer.html"},
      {L"C:\\Campa\u00f1as\\\u30aa\u30d5\u30a1\u30fc.html", L"file:///C:/Campa\u00f1as/\u30aa\u30d5\u30a1\u30fc.html"},
  };
  for (const Case& c : cases) {
    // Each address must also read back to the same path, except for the tab case.
    EXPECT_EQ(c.address, LocalContentAddress(c.path)) << Narrow(c.path);
    const std::optional<std::wstring> file = LocalFileOf(c.address);
    // The tab path still gets an address, but LocalFileOf refuses the %09 it contains.
    if (std::wstring(c.path).find(L'\t') == std::wstring::npos) {
      EXPECT_EQ(std::optional<std::wstring>(c.path), file) << Narrow(c.address);
      // An address made from a path counts as that path's own document.
      EXPECT_TRUE(IsContentDocument(c.address, c.path)) << Narrow(c.address);
    } else {
      EXPECT_EQ(std::nullopt, file) << "a control character in a path names nothing the browser shows";
    }
  }
}

// A null file marks an address that must give nullopt.
TEST(LocalFileOf, ReadsEveryWayOfWritingALocalFileAndNothingElse) {
  const struct Case {
    const wchar_t* address;
    const wchar_t* file;  // null: not a local file
  } cases[] = {
      {L"file:///C:/dir/a.html", L"C:\\dir\\a.html"},
      {L"file://C:\\dir\\a.html", L"C:\\dir\\a.html"},
      {L"file:C|/dir/a.html", L"C:\\dir\\a.html"},
      {L"file:/C:/dir/a.html", L"C:\\dir\\a.html"},
      {L"FILE://LOCALHOST/c:/dir/a.html", L"c:\\dir\\a.html"},
      {L"file:///C:/dir/a.html?x=1#top", L"C:\\dir\\a.html"},
      {L"file:///C:/dir/a%23b%3Fc.html", L"C:\\dir\\a#b?c.html"},
      {L"file:///C:/Campa%C3%B1as/a.html", L"C:\\Campa\u00f1as\\a.html"},  // UTF-8
      {L"file:///C:/Campa%F1as/a.html", L"C:\\Campa\u00f1as\\a.html"},     // a code page's byte
      {L"file:///C:/dir/%zz.html", L"C:\\dir\\%zz.html"},
      {L"file:///C:/dir/./sub/../a.html", L"C:\\dir\\a.html"},
      {L"file:///C:/../../a.html", L"C:\\a.html"},
      {L"file:///C:/dir%2F..%2F..%2Fa.html", L"C:\\a.html"},
      {L"file://server/share/../../a.html", L"\\\\server\\share\\a.html"},
      {L"mhtml:file:///C:/dir/a.mht!https://example.com/x.html", L"C:\\dir\\a.mht!https:\\example.com\\x.html"},
      {L"C:\\dir\\a.html", L"C:\\dir\\a.html"},
      {L"C:/dir//a.html", L"C:\\dir\\a.html"},
      {L"\\\\server\\share\\a.html", L"\\\\server\\share\\a.html"},
      {L"file:///C:/dir/a%00.html", nullptr},
      {L"file:///C:/dir/a%0A.html", nullptr},
      {L"https://example.com/a.html", nullptr},
      {L"about:blank", nullptr},
      {L"mhtml:https://example.com/a.mht", nullptr},
      {L"javascript:alert(1)", nullptr},
      {L"a.html", nullptr},
      {L"", nullptr},
  };
  for (const Case& c : cases) {
    // The null column is turned into nullopt so the two columns compare as optionals.
    const std::optional<std::wstring> expected =
        c.file != nullptr ? std::optional<std::wstring>(c.file) : std::nullopt;
    EXPECT_EQ(expected, LocalFileOf(c.address)) << Narrow(c.address);
  }
}

// IsContentDocument is true only for the content's own file, with letter case ignored.
// IsBesideContent is true for any file in the content's folder or below it, including the content
// itself, but not for the folder itself (with or without a trailing slash), a sibling whose name
// merely starts the same, or a path whose ".." leaves the folder. For an archive, an "mhtml:"
// address with a "!" part is still the document; a plain file: address with "!" is not, nor is
// ".mhtx", yet both lie beside it.
TEST(LocalFileOf, TellsTheContentAndItsFolderFromEverythingElse) {
  const std::wstring page = L"C:\\Campaigns\\offer.html";
  const std::wstring archive = L"C:\\Campaigns\\offer.mht";
  const struct Case {
    const wchar_t* address;
    // A reference that binds to page or archive, which outlive the array.
    const std::wstring& content;
    bool document, beside;
  } cases[] = {
      {L"file:///c:/campaigns/OFFER.HTML", page, true, true},
      {L"file:///C:/Campaigns/banner.html", page, false, true},
      {L"file:///C:/Campaigns/parts/banner.html", page, false, true},
      {L"file:///C:/Campaigns", page, false, false},
      {L"file:///C:/Campaigns/", page, false, false},
      {L"file:///C:/CampaignsElsewhere/banner.html", page, false, false},
      {L"file:///C:/Campaigns/../banner.html", page, false, false},
      {L"mhtml:file:///C:/Campaigns/offer.mht", archive, true, true},
      {L"mhtml:file://C:\\Campaigns\\offer.mht!https://example.com/frame.html", archive, true, true},
      {L"file:///C:/Campaigns/offer.mht!https://example.com/frame.html", archive, false, true},
      {L"mhtml:file:///C:/Campaigns/offer.mhtx", archive, false, true},
      {L"https://example.com/C:/Campaigns/offer.html", page, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.document, IsContentDocument(c.address, c.content)) << Narrow(c.address);
    EXPECT_EQ(c.beside, IsBesideContent(c.address, c.content)) << Narrow(c.address);
  }
}

}  // namespace
}  // namespace kxua
