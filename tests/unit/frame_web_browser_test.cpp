// The embedded web view: its UI handler method by method, and the navigation rules
// driven through a scripted browser (blank page first, three attempts, errors,
// window closing, new windows).
#include <gtest/gtest.h>

#include <cwchar>

#include "controls/frame_web_browser.h"
#include "controls/web_ui_handler.h"
#include "platform/sim/sim_platform.h"
#include "testbed/product_services.h"
#include "tests/unit/frame_test_host.h"

namespace kxua {
namespace {

using platform::DocHostUiInfo;
using platform::Message;

// Each wide character is cut down to one byte, which is enough for the ASCII addresses printed in
// failure messages.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The document's own handler, answering with fixed results and counting the calls.
class PreviousHandler final : public platform::PreviousUiHandler {
 public:
  // Answering S_OK and counting means a result of S_OK from WebUIHandler, with one call counted,
  // shows the message was handed on here.
  HRESULT TranslateAccelerator(const Message&) override {
    ++calls;
    return S_OK;
  }
  // Failing with E_FAIL and a null object tells this answer apart from the handler's own
  // E_NOTIMPL.
  HRESULT GetExternal(IDispatch** external) override {
    ++calls;
    *external = nullptr;
    return E_FAIL;
  }
  int calls = 0;
};

TEST(WebUIHandlerTest, HostInfoIsFilledOnlyForAWholeStructure) {
  sim::ScopedSimPlatform sim;
  WebUIHandler handler(nullptr);
  EXPECT_EQ(S_OK, handler.ShowContextMenu()) << "every right click taken: no menu";
  EXPECT_EQ(E_POINTER, handler.GetHostInfo(nullptr));
  // Sizes 0, 19 and one byte short are all rejected with E_INVALIDARG. The flags stay at 7 and no
  // CSS is allocated.
  for (ULONG size : {0u, 19u, static_cast<ULONG>(sizeof(DocHostUiInfo) - 1)}) {
    DocHostUiInfo info{size, 7, 7, nullptr, nullptr};
    EXPECT_EQ(E_INVALIDARG, handler.GetHostInfo(&info)) << size;
    EXPECT_EQ(7u, info.dwFlags) << "a short structure is not written to";
    EXPECT_EQ(nullptr, info.pchHostCss);
  }
  // The fields are cbSize, dwFlags, dwDoubleClick, pchHostCss and pchHostNS. pchHostNS starts as a
  // non-null pointer (at info itself), so the checks below show the handler clears it and resets
  // the double-click setting from 3 to 0.
  DocHostUiInfo info{static_cast<ULONG>(sizeof(DocHostUiInfo)), 0, 3, nullptr,
                     reinterpret_cast<OLECHAR*>(&info)};
  ASSERT_EQ(S_OK, handler.GetHostInfo(&info));
  EXPECT_EQ(sizeof(DocHostUiInfo), info.cbSize);
  EXPECT_EQ(0x40Fu, info.dwFlags);
  EXPECT_EQ(0u, info.dwDoubleClick);
  EXPECT_EQ(nullptr, info.pchHostNS);
  ASSERT_NE(nullptr, info.pchHostCss);
  EXPECT_STREQ(L"html, body {overflow: hidden; border:none;margin: 0px; padding: 0px;}", info.pchHostCss);
  // The caller owns the CSS string, which comes from the COM task allocator.
  CoTaskMemFree(info.pchHostCss);
}

// Key-downs of Tab (0x09) and Delete (0x2E) return S_FALSE without asking the previous handler, so
// the page gets them. Any other message goes to the previous handler and returns its answer, or
// S_FALSE when there is none.
TEST(WebUIHandlerTest, TabAndDeleteAreLeftToThePage) {
  sim::ScopedSimPlatform sim;
  WebUIHandler handler(nullptr);
  PreviousHandler previous;
  const struct Case {
    std::uint32_t message;
    std::uintptr_t key;
    HRESULT withPrevious, withoutPrevious;
    int previousCalls;
  } cases[] = {
      {platform::msg::KeyDown, 0x09, S_FALSE, S_FALSE, 0},  // Tab
      {platform::msg::KeyDown, 0x2E, S_FALSE, S_FALSE, 0},  // Delete
      {platform::msg::KeyDown, 0x41, S_OK, S_FALSE, 1},     // any other key
      {0x0101, 0x09, S_OK, S_FALSE, 1},                     // Tab released
  };
  for (const Case& c : cases) {
    // Reset so each case counts only its own calls.
    previous.calls = 0;
    const Message message{0, c.message, c.key, 0};
    EXPECT_EQ(c.withPrevious, handler.TranslateAccelerator(message, &previous)) << c.key;
    EXPECT_EQ(c.previousCalls, previous.calls) << c.key;
    EXPECT_EQ(c.withoutPrevious, handler.TranslateAccelerator(message, nullptr)) << c.key;
  }
}

TEST(WebUIHandlerTest, ExternalObjectWithAReferenceOrThePreviousAnswer) {
  sim::ScopedSimPlatform sim;
  // The test holds the action's first reference and gives it back at the end.
  auto* action = new testbed::BrowserAction;
  PreviousHandler previous;
  {
    WebUIHandler handler(action);
    const ULONG before = action->References();
    IDispatch* external = nullptr;
    // With an action, GetExternal hands it out with one more reference and never asks the previous
    // handler.
    ASSERT_EQ(S_OK, handler.GetExternal(&external, &previous));
    EXPECT_EQ(action, external);
    EXPECT_EQ(before + 1, action->References());
    EXPECT_EQ(0, previous.calls) << "ours is the answer";
    // The caller owns the reference GetExternal added.
    external->Release();
  }
  // With no action, the previous handler's answer (E_FAIL, one call) comes back, and with no
  // previous handler the answer is E_NOTIMPL.
  WebUIHandler without(nullptr);
  IDispatch* external = nullptr;
  EXPECT_EQ(E_FAIL, without.GetExternal(&external, &previous));
  EXPECT_EQ(1, previous.calls);
  EXPECT_EQ(E_NOTIMPL, without.GetExternal(&external, nullptr));
  EXPECT_EQ(1u, action->References()) << "the handlers gave their references back";
  action->Release();
}

// Each test gets a view parented to the test host, with its load, error and close callbacks
// counted. CreateBrowser makes the simulated browser that Browser() then finds as the platform's
// last one.
class WebViewTest : public ::testing::Test {
 protected:
  WebViewTest() {
    web = new TFrameWebBrowser(&host);
    web->SetParent(&host);
    web->OnLoaded = [this] { ++loaded; };
    web->OnLoadError = [this] { ++loadErrors; };
    web->OnCloseRequest = [this] { ++closeRequests; };
    web->CreateBrowser();
  }
  // Throwing makes a test without a browser fail with a message instead of dereferencing null.
  sim::SimWebBrowser& Browser() {
    sim::SimWebBrowser* browser = sim->LastWebBrowser();
    if (browser == nullptr) throw std::runtime_error("no browser");
    return *browser;
  }
  platform::WebBrowserEvents& Events() { return Browser().events; }
  const std::vector<std::wstring>& Navigations() { return Browser().navigations; }

  static constexpr wchar_t kBlank[] = L"about:blank";
  static constexpr wchar_t kPage[] = L"file://C:\\Campaigns\\offer.html";

  // sim is declared before host, so the simulated platform exists while the host is built and is
  // destroyed after it.
  sim::ScopedSimPlatform sim;
  test::FrameTestHost host;
  TFrameWebBrowser* web;  // owned by the host
  int loaded = 0, loadErrors = 0, closeRequests = 0;
};

// After Navigate and the blank page's two completion events, the target has been requested twice.
// Only the target's own DocumentComplete fires OnLoaded, clears Pending, resets Attempts to 0 and
// turns body scrolling off.
TEST_F(WebViewTest, TheBlankPageIsTheSteppingStoneToTheTarget) {
  EXPECT_EQ(std::vector<std::wstring>{kBlank}, Navigations()) << "created on the blank page";
  EXPECT_EQ((platform::Rect{0, 0, 400, 200}), Browser().bounds) << "filling its parent";
  web->Navigate(kPage);
  EXPECT_TRUE(web->Pending());
  Events().NavigateComplete2(kBlank);
  Events().DocumentComplete(kBlank);
  EXPECT_EQ((std::vector<std::wstring>{kBlank, kPage, kPage}), Navigations());
  EXPECT_EQ(0, loaded) << "the blank page does not count as loaded";
  EXPECT_TRUE(web->Pending());
  Events().NavigateComplete2(kPage);
  Events().DocumentComplete(kPage);
  EXPECT_EQ(1, loaded);
  EXPECT_FALSE(web->Pending());
  EXPECT_EQ(0u, web->Attempts());
  EXPECT_TRUE(Browser().bodyScrollOff);
  EXPECT_EQ(3u, Navigations().size()) << "nothing more once the target is in";

  // An empty address while a target is set goes back to the blank page.
  Events().DocumentComplete(L"");
  EXPECT_EQ(kBlank, Navigations().back());
}

// Each NavigateComplete2 installs the UI handler again and adds two style rules, one for html and
// then one for body.
TEST_F(WebViewTest, EveryCompletedNavigationGetsTheHandlerAndThePageStyle) {
  auto* action = new testbed::BrowserAction;
  web->Navigate(kPage);
  web->SetExternal(action);
  for (int page = 1; page <= 2; ++page) {
    Events().NavigateComplete2(kPage);
    EXPECT_EQ(page, Browser().uiHandlerInstalls);
  }
  const std::wstring style = L"overflow:hidden;border-style:none;border:none;margin: 0px;padding: 0px";
  // 4 rules come from two completions, at two rules each.
  ASSERT_EQ(4u, Browser().styleRules.size());
  EXPECT_EQ(L"html", Browser().styleRules[0].selector);
  EXPECT_EQ(L"body", Browser().styleRules[1].selector);
  EXPECT_EQ(style, Browser().styleRules[1].declaration);
  IDispatch* external = nullptr;
  // The installed handler hands out the object given to SetExternal.
  ASSERT_EQ(S_OK, Browser().uiHandler->GetExternal(&external, nullptr));
  EXPECT_EQ(action, external);
  external->Release();
  action->Release();

  // Without a document the styling is skipped quietly.
  Browser().hasDocument = false;
  Events().NavigateComplete2(kPage);
  EXPECT_EQ(2, Browser().uiHandlerInstalls);
  EXPECT_EQ(4u, Browser().styleRules.size());
}

// With automation off, each DocumentComplete of the target counts as an attempt. The first two
// request the target again (4 navigations in all), and the third gives up. It raises one load
// error and no load, resets Attempts to 0 and clears Pending.
TEST_F(WebViewTest, ThreeCompletionsWithoutAutomationGiveUpWithOneLoadError) {
  web->Navigate(kPage);
  Browser().automation = false;
  Events().DocumentComplete(kPage);
  Events().DocumentComplete(kPage);
  EXPECT_EQ((std::vector<std::wstring>{kBlank, kPage, kPage, kPage}), Navigations()) << "tried again twice";
  EXPECT_EQ(0, loadErrors);
  Events().DocumentComplete(kPage);
  EXPECT_EQ(1, loadErrors);
  EXPECT_EQ(0, loaded);
  EXPECT_EQ(4u, Navigations().size()) << "no fourth attempt";
  EXPECT_EQ(0u, web->Attempts());
  EXPECT_FALSE(web->Pending());
}

TEST_F(WebViewTest, ErrorsAndClosingReachTheOwnerAndNeverTheBrowser) {
  web->Navigate(kPage);
  bool cancel = false;
  // The error is cancelled so the browser shows no error page. It raises one load error and clears
  // Pending, and no further address is opened.
  Events().NavigateError(kPage, cancel);
  EXPECT_TRUE(cancel) << "no error page";
  EXPECT_EQ(1, loadErrors);
  EXPECT_FALSE(web->Pending());
  EXPECT_EQ(kPage, Navigations().back()) << "nothing else is opened";

  cancel = false;
  // Closing is always cancelled and passed on to the owner as one close request.
  Events().WindowClosing(cancel);
  EXPECT_TRUE(cancel) << "the browser never closes itself";
  EXPECT_EQ(1, closeRequests);

  int drags = 0;
  // A mouse-down on the page is passed straight to OnPageMouseDown.
  web->OnPageMouseDown = [&] { ++drags; };
  Events().PageMouseDown();
  EXPECT_EQ(1, drags);
}

TEST_F(WebViewTest, NewWindowsGoToTheDefaultBrowser) {
  const struct Case {
    const wchar_t* url;
    const wchar_t* command;
    bool opened;
  } cases[] = {
      {L"https://example.com/offer", L"https://example.com/offer", true},
      {L"x-usc:https://example.com/buy?id=7", L"https://example.com/buy?id=7", true},
      {L"HTTP://EXAMPLE.COM/", L"HTTP://EXAMPLE.COM/", true},
      {L"mailto:help@example.com", L"mailto:help@example.com", true},
      // A page may not have the shell run a program or open a local file.
      {L"x-usc:C:\\Windows\\System32\\calc.exe", L"C:\\Windows\\System32\\calc.exe", false},
      {L"file:///C:/Users/Public/setup.exe", L"file:///C:/Users/Public/setup.exe", false},
  };
  std::vector<std::wstring> commands;
  // Here the owner only records the command and leaves openExternally alone, so the view decides
  // whether the shell opens it.
  web->OnCommand = [&](const std::wstring& command, bool&) { commands.push_back(command); };
  std::size_t opened = 0;
  // Every new window is cancelled. Its command is the address with any x-usc: prefix removed, sent
  // to OnCommand and the debug output. The shell opens it only for web or mail addresses, whatever
  // their case, and never for a program path or a file address.
  for (const Case& c : cases) {
    bool cancel = false;
    Events().NewWindow3(c.url, cancel);
    EXPECT_TRUE(cancel) << c.url;
    EXPECT_EQ(c.command, commands.back()) << c.url;
    EXPECT_EQ(c.command, sim->DebugLines().back()) << c.url;
    if (c.opened) ++opened;
    ASSERT_EQ(opened, sim->ShellOpened().size()) << c.url;
    if (c.opened) {
      EXPECT_EQ(c.command, sim->ShellOpened().back());
    }
  }

  // An owner that takes the command keeps the shell out, and the browser's window too.
  web->OnCommand = [](const std::wstring&, bool& openExternally) { openExternally = false; };
  bool cancel = false;
  Events().NewWindow3(L"x-usc:https://example.com/handled", cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(opened, sim->ShellOpened().size());
}

// The product's object is for the campaign's own page: the document the view was
// asked for, however the browser writes its address, and no other.
TEST_F(WebViewTest, OnlyTheContentDocumentGetsTheExternalObject) {
  auto* action = new testbed::BrowserAction;
  web->Navigate(kPage);
  web->SetExternal(action);
  // The cases expect the completed address to match the target however its scheme, case, slashes,
  // fragment, localhost host or dot segments are written. A different host, file, suffix, encoded
  // slashes or an mhtml wrapper does not match.
  const struct Case {
    const wchar_t* completed;
    bool external;
  } cases[] = {
      {kPage, true},
      {L"file:///C:/Campaigns/offer.html", true},  // the browser's own way of writing it
      {L"FILE:///c:/campaigns/OFFER.html#prices", true},
      {L"file://localhost/C:/Campaigns/img/../offer.html", true},
      {L"C:\\Campaigns\\offer.html", true},
      {kBlank, false},
      {L"https://example.com/offer.html", false},
      {L"file:///C:/Campaigns/other.html", false},
      {L"file:///C:/Campaigns/offer.html.evil", false},
      {L"file://evil/C:/Campaigns/offer.html", false},
      {L"file:///C:/Campaigns%2F..%2Foffer.html", false},  // C:\offer.html
      {L"mhtml:file:///C:/Campaigns/offer.html!https://example.com/", false},  // not an archive
  };
  for (const Case& c : cases) {
    // The order matters: a non-matching completion after matching ones withdraws the object. The
    // answer follows the latest completed navigation, not the first.
    Events().NavigateComplete2(c.completed);
    IDispatch* external = nullptr;
    const HRESULT result = Browser().uiHandler->GetExternal(&external, nullptr);
    // A refused document gets E_NOTIMPL and a null object, the same as a handler with no object.
    EXPECT_EQ(c.external ? S_OK : E_NOTIMPL, result) << Narrow(c.completed);
    EXPECT_EQ(c.external ? action : nullptr, external) << Narrow(c.completed);
    if (external != nullptr) external->Release();
  }
  action->Release();
}

// Nothing but the campaign's page shows in the view: whatever else the page starts
// (a link, a redirect, a script, an embedded frame) is cancelled, and a web or mail
// address the page itself goes to opens in the default browser instead; what an
// embedded frame would have loaded goes nowhere. Frames from the page's own folder,
// and script addresses, which run in the page, go on.
TEST_F(WebViewTest, NavigationsAwayFromTheContentAreCancelled) {
  // PageNavigates reports whether a navigation the page starts goes on. topLevel tells the page's
  // own address apart from an embedded frame's.
  web->Navigate(kPage);
  const struct Case {
    const wchar_t* url;
    bool topLevel;
    bool goesOn;
    bool openedOutside;
  } cases[] = {
      {kBlank, true, true, false},
      {L"file:///C:/Campaigns/offer.html#prices", true, true, false},
      {L"javascript:window.external.Open()", true, true, false},
      {L"https://example.com/offer", true, false, true},
      {L"HTTP://example.com/", true, false, true},
      {L"mailto:help@example.com", true, false, true},
      {L"file:///C:/Campaigns/other.html", true, false, false},
      {L"file:///C:/Windows/System32/calc.exe", true, false, false},
      {L"\\\\evil\\share\\offer.html", true, false, false},
      {L"res://ieframe.dll/navcancl.htm", true, false, false},
      {L"about:<script>alert(1)</script>", true, false, false},
      {L"file:///C:/Campaigns/banner.html", false, true, false},
      {L"file:///C:/Campaigns/parts/../parts/banner.html", false, true, false},
      {L"file:///C:/Campaigns/../Windows/banner.html", false, false, false},
      {L"file:///C:/CampaignsElsewhere/banner.html", false, false, false},
      {L"https://ads.example.com/frame", false, false, false},
  };
  std::size_t opened = 0;
  // The count of shell opens must rise exactly at the cases marked as opened outside, and the
  // shell gets the address unchanged.
  for (const Case& c : cases) {
    EXPECT_EQ(c.goesOn, Browser().PageNavigates(c.url, c.topLevel)) << Narrow(c.url);
    if (c.openedOutside) ++opened;
    ASSERT_EQ(opened, sim->ShellOpened().size()) << Narrow(c.url);
    if (c.openedOutside) {
      EXPECT_EQ(c.url, sim->ShellOpened().back());
    }
  }
  EXPECT_TRUE(Browser().cancelledNavigations.empty()) << "the view's own navigations all went on";
}

// With no browser available, CreateBrowser fails but Navigate still records the target, and the
// control paints plain white. Navigations() reads the fixture's browser, so its unchanged list
// shows no browser was made.
TEST_F(WebViewTest, WithoutABrowserTheViewIsAPlainBackground) {
  sim->SetWebBrowserMissing(true);
  auto* plain = new TFrameWebBrowser(&host);
  plain->SetParent(&host);
  EXPECT_FALSE(plain->CreateBrowser());
  plain->Navigate(kPage);
  EXPECT_EQ(kPage, plain->TargetUrl());
  EXPECT_EQ(std::vector<std::wstring>{kBlank}, Navigations()) << "the other view's browser untouched";
  EXPECT_EQ(ui::kWhite, plain->GetColor());
}

// Resizing the host from 400 by 200 to 300 by 150 resizes the browser window with it.
TEST_F(WebViewTest, TheBrowserWindowFollowsTheControl) {
  host.SetBounds(0, 0, 300, 150);
  EXPECT_EQ((platform::Rect{0, 0, 300, 150}), Browser().bounds);
}

}  // namespace
}  // namespace kxua
