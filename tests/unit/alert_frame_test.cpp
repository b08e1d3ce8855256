// Alert frames: a hidden child window of the host named after the frame class, and
// the behaviour every frame shares (fade and close, hover, drag, paging and the
// counter, colours, texts, fitting the host).
#include <gtest/gtest.h>

#include <algorithm>

#include "frames/common/alert_frame.h"
#include "frames/common/counter_text.h"
#include "kxua/values.h"
#include "model/alert_colors.h"
#include "model/notification.h"
#include "model/product_folders.h"
#include "model/white_label_catalogue.h"
#include "platform/sim/sim_platform.h"
#include "testbed/demo_brand.h"
#include "testbed/product.h"
#include "tests/layouts/layouts.h"
#include "tests/layouts/paging_frame.h"
#include "tests/unit/frame_test_host.h"
#include "tests/unit/ui_test_support.h"
#include "ui/html_label.h"
#include "ui/kxua_button_skin.h"
#include "ui/kxua_resource_path.h"

namespace kxua {
namespace {

using TestHost = test::FrameTestHost;

// The smallest frame: 300 by 100, with its window created in the constructor. InitAlert and
// RefreshAlerts do nothing, so only the base class's window setup is tested.
class PlainFrame final : public AlertFrame {
 public:
  explicit PlainFrame(AlertHost* host) : AlertFrame(host, 300, 100) { CreateFrameWindow(); }
  void InitAlert() override {}
  void RefreshAlerts() override {}
  std::wstring ClassName() const override { return L"TfrPlainTest"; }
};

// The window is a child of the host's window, hidden, titled with ClassName(), and placed at the
// host's origin with the frame's size.
TEST(AlertFrame, IsAHiddenChildOfTheHostNamedAfterItsClass) {
  sim::ScopedSimPlatform sim;
  TestHost host;
  PlainFrame frame(&host);
  const sim::SimWindow* window = sim->FindWindow(frame.Handle());
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(host.Handle(), window->parent);
  EXPECT_EQ(&host, frame.Parent());
  EXPECT_FALSE(window->visible);  // until the host has placed it
  EXPECT_EQ(L"TfrPlainTest", window->title);
  EXPECT_EQ((platform::Rect{0, 0, 300, 100}), window->bounds);
  EXPECT_EQ(300, frame.Width());
  EXPECT_EQ(100, frame.Height());
}

// ---------------------------------------------------------------------------
// The shared behaviour, on a frame that pages through a list with every shared
// control (tests/layouts/paging_frame.layout.json).

using test::PagingFrame;

// A source that counts notifications it does not have.
class GappySource final : public IUIAlertSource {
 public:
  // Claims three notifications but returns one only for index 0 and null for the others. The frame
  // must then cope with items that are missing.
  explicit GappySource(IUINotification* first) : first_(first) {}
  std::uint32_t KXUA_PRODUCT_CALL Count() override { return 3; }
  std::int32_t KXUA_PRODUCT_CALL Reserved1() override { return -1; }
  IUINotification* KXUA_PRODUCT_CALL Item(const std::uint32_t& index) override {
    return index == 0 ? first_ : nullptr;
  }

 private:
  IUINotification* first_;
};

class FrameTest : public ::testing::Test {
 protected:
  static constexpr std::uintptr_t kLeft = 37, kRight = 39;

  // Notifications titled "title-<n>", which the translator knows as "Title <n>".
  void AddNotifications(std::size_t count, const std::wstring& counter = L"%1% de %2%") {
    // n is read before Add, so numbering continues across calls: two calls that add one each give
    // title-0 and title-1. The translator entry makes lbTopText show "Title n".
    for (std::size_t i = 0; i < count; ++i) {
      const std::wstring n = std::to_wstring(source.Count());
      auto notification = std::make_shared<testbed::Notification>();
      notification->SetText(key::TitleText, L"title-" + n).SetText(key::ElementsCounter, counter);
      product.Texts().Add(L"title-" + n, L"Title " + n);
      source.Add(notification);
    }
  }
  // Replaces any earlier frame. It falls back to the fixture's source and product context, runs
  // InitAlert and shows the window, so the controls have positions for mouse tests.
  PagingFrame& Make(IUIAlertSource* from = nullptr, IZYMApplicationContext* context = nullptr,
                    bool keysPage = true) {
    frame = std::make_unique<PagingFrame>(
        FrameInput{&host, from != nullptr ? from : &source, nullptr,
                   context != nullptr ? context : product.Context()},
        keysPage);
    frame->InitAlert();
    sim->Show(frame->Handle());
    return *frame;
  }
  template <typename T = ui::Control>
  T& Get(const wchar_t* name) {
    return test::Get<T>(*frame, name);
  }
  // Centre in window coordinates: a control at origin (10, 20) that is 30 wide and 10 high gives
  // (25, 25).
  platform::Point CentreOf(const wchar_t* name) {
    ui::Control& control = Get(name);
    const platform::Point origin = control.OriginInWindow();
    return {origin.x + control.Width() / 2, origin.y + control.Height() / 2};
  }
  void HoverOver(const wchar_t* name) {
    const platform::Point at = CentreOf(name);
    sim->MouseMove(frame->Handle(), at.x, at.y);
  }
  // Keys go through the host's forwarding, not straight to the frame.
  void Key(std::uintptr_t key) { AlertHost::ForwardKey(frame->Handle(), key); }
  const sim::SimWindow& HostWindow() { return *sim->FindWindow(host.Handle()); }
  const std::wstring& Caption(const wchar_t* name) { return Get(name).Caption(); }
  bool Enabled(const wchar_t* name) { return Get(name).Enabled(); }

  // Members are destroyed in reverse order, so the frame goes first, before the host, source,
  // product and platform it uses.
  sim::ScopedSimPlatform sim;
  testbed::Product product;
  TestHost host;
  testbed::AlertSource source;
  std::unique_ptr<PagingFrame> frame;
};

// Timeline: 8000 ms in all, opaque for the first 5000, then a 3000 ms fade. With 1500 ms left,
// alpha is 127, which is half of 255 rounded down. At 0 the frame asks the host to close.
TEST_F(FrameTest, OpaqueForFiveSecondsThenFadesAndAsksToCloseOnce) {
  AddNotifications(1);
  Make();
  EXPECT_EQ(8000u, frame->Remaining());
  EXPECT_TRUE(frame->TimerRunning());
  sim->RunFor(5000);
  EXPECT_EQ(3000u, frame->Remaining());
  EXPECT_FALSE(HostWindow().alphaEnabled);
  sim->RunFor(1500);
  EXPECT_EQ(1500u, frame->Remaining());
  EXPECT_TRUE(HostWindow().alphaEnabled);
  EXPECT_EQ(127, HostWindow().alpha);
  sim->RunFor(1499);
  EXPECT_EQ(0, host.closeRequests);
  sim->RunFor(1);
  EXPECT_EQ(1, host.closeRequests);
  EXPECT_EQ(0, HostWindow().alpha);
  // The host never frees the frame here, yet a further 5000 ms must not produce a second request.
  sim->RunFor(5000);
  EXPECT_EQ(1, host.closeRequests) << "one request, however long the host takes";
}

// A frame that stays until answered unless it starts its close timer itself, and
// that keeps the host blended even when opaque.
class SelfTimedFrame final : public AlertFrame {
 public:
  // kUntilAnswered starts no timer. The frame stays until answered or until StartCloseTimer is
  // called.
  explicit SelfTimedFrame(const FrameInput& input) : AlertFrame(input, Reads::List, kUntilAnswered) {
    LoadFrame(TestLayouts());
  }
  std::wstring ClassName() const override { return L"TfrPagingTest"; }
  using AlertFrame::StartCloseTimer;

 protected:
  // SetFade is called even at 255, which keeps the host blended while opaque. Integer division
  // rounds down: with 1500 ms left, the test expects 127.
  void ApplyFade(std::uint32_t remainingMs) override {
    const std::uint32_t alpha = remainingMs >= kFadeTimeMs ? 255 : remainingMs * 255 / kFadeTimeMs;
    Host()->SetFade(static_cast<std::uint8_t>(alpha));
  }
};

// Runs once without and once with the fade. The host's counter and opacity are reset each time, so
// each pass checks only its own frame.
TEST_F(FrameTest, AFrameStartsItsOwnCloseTimerWithOrWithoutTheFade) {
  AddNotifications(1);
  for (const auto fade : {AlertFrame::Fade::No, AlertFrame::Fade::Yes}) {
    host.closeRequests = 0;
    host.SetOpaque();
    SelfTimedFrame timed({&host, &source, nullptr, product.Context()});
    timed.InitAlert();
    EXPECT_FALSE(timed.TimerRunning());
    sim->RunFor(60000);
    EXPECT_EQ(0, host.closeRequests) << "until answered, by default";

    timed.StartCloseTimer(4000, fade);
    EXPECT_TRUE(timed.TimerRunning());
    EXPECT_EQ(fade == AlertFrame::Fade::Yes, HostWindow().alphaEnabled) << "the hook blends at 255";
    sim->RunFor(2500);
    // After 2500 ms of a 4000 ms timer, 1500 ms remain. The fading pass shows 127, while the other
    // stays at 255.
    EXPECT_EQ(fade == AlertFrame::Fade::Yes ? 127 : 255, HostWindow().alpha);
    sim->RunFor(1499);
    EXPECT_EQ(0, host.closeRequests);
    sim->RunFor(1);
    EXPECT_EQ(1, host.closeRequests);
  }
}

// A hover during the fade at 6500 stops the timer, resets the time to 8000 and makes the host
// fully opaque. Leaving starts the whole 8000 ms again, not the time that was left.
TEST_F(FrameTest, HoverPausesAtFullOpacityAndLeavingStartsTheFullTimeAgain) {
  AddNotifications(1);
  Make();
  sim->RunFor(6500);
  ASSERT_TRUE(HostWindow().alphaEnabled);
  HoverOver(L"lbTopText");
  EXPECT_FALSE(frame->TimerRunning());
  EXPECT_EQ(8000u, frame->Remaining());
  EXPECT_FALSE(HostWindow().alphaEnabled);
  EXPECT_EQ(255, host.AlphaBlendValue());
  sim->RunFor(60000);
  EXPECT_EQ(0, host.closeRequests);
  // Moving the mouse over window 0 counts as leaving the frame.
  sim->MouseMove(0, 0, 0);
  EXPECT_TRUE(frame->TimerRunning());
  sim->RunFor(7999);
  EXPECT_EQ(0, host.closeRequests);
  sim->RunFor(1);
  EXPECT_EQ(1, host.closeRequests);
}

TEST_F(FrameTest, ArrowsAndKeysPageWithoutWrappingAround) {
  AddNotifications(3);
  Make();
  // Checks the index, the counter built from "%1% de %2%" with a position counted from 1, the
  // translated title, and which arrows are enabled.
  const auto at = [&](std::uint32_t index, const wchar_t* counter, bool left, bool right) {
    EXPECT_EQ(index, frame->Index());
    EXPECT_EQ(counter, Caption(L"lbNumElements"));
    EXPECT_EQ(L"Title " + std::to_wstring(index), Caption(L"lbTopText"));
    EXPECT_EQ(left, Enabled(L"KXZEBtnLArrow"));
    EXPECT_EQ(right, Enabled(L"KXZEBtnRArrow"));
  };
  EXPECT_TRUE(Get(L"PanelDetails").Visible());
  at(0, L"1 de 3", false, true);
  Key(kRight);
  at(1, L"2 de 3", true, true);
  const platform::Point right = CentreOf(L"KXZEBtnRArrow");
  sim->Click(frame->Handle(), right.x, right.y);
  at(2, L"3 de 3", true, false);
  // On the last page both the key and the click leave the index at 2. Three lefts from 2 stop at
  // 0, with no wrap.
  Key(kRight);
  sim->Click(frame->Handle(), right.x, right.y);
  at(2, L"3 de 3", true, false);
  for (int i = 0; i < 3; ++i) Key(kLeft);
  at(0, L"1 de 3", false, true);
}

// With key paging off, the arrow key leaves the index alone, but the arrow button still pages.
TEST_F(FrameTest, FramesThatDoNotPageByKeyIgnoreTheArrowKeys) {
  AddNotifications(3);
  Make(nullptr, nullptr, /*keysPage=*/false);
  Key(kRight);
  EXPECT_EQ(0u, frame->Index());
  const platform::Point right = CentreOf(L"KXZEBtnRArrow");
  sim->Click(frame->Handle(), right.x, right.y);
  EXPECT_EQ(1u, frame->Index()) << "the arrow button still pages";
}

// With a single notification the paging panel is hidden, the left arrow is disabled, and the right
// key does not move the index.
TEST_F(FrameTest, OneNotificationKeepsTheNavigationHidden) {
  AddNotifications(1);
  Make();
  EXPECT_FALSE(Get(L"PanelDetails").Visible());
  EXPECT_FALSE(Enabled(L"KXZEBtnLArrow"));
  Key(kRight);
  EXPECT_EQ(0u, frame->Index());
}

// Fewer than 100 items use the format, 100 to 9999 give "position/count", and from 10000 only the
// position shows. lbNumVirus always shows the count.
TEST_F(FrameTest, TheCounterFollowsTheCountThresholds) {
  AddNotifications(2);
  Make();
  struct Case {
    std::size_t count;
    const wchar_t* counter;
  } cases[] = {{2, L"1 de 2"}, {99, L"1 de 99"}, {100, L"1/100"}, {9999, L"1/9999"}, {10000, L"1"}};
  for (const Case& c : cases) {
    // Adds only the difference: the first case needs 2 - 2 = 0 more.
    AddNotifications(c.count - source.Count());
    frame->RefreshAlerts();
    EXPECT_EQ(c.counter, Caption(L"lbNumElements")) << c.count;
    EXPECT_EQ(std::to_wstring(c.count), Caption(L"lbNumVirus"));
  }
}

// Adding a notification invalidates only the rectangle that bounds the two counter labels. A
// running fade invalidates nothing in the frame.
TEST_F(FrameTest, ACounterOrFadeChangeRepaintsOnlyTheCounter) {
  AddNotifications(2);
  Make();
  const sim::SimWindow& window = *sim->FindWindow(frame->Handle());
  const auto area = [&](const wchar_t* name) {
    ui::Control& control = Get(name);
    const platform::Point o = control.OriginInWindow();
    return platform::Rect{o.x, o.y, o.x + control.Width(), o.y + control.Height()};
  };
  const auto bounding = [](platform::Rect a, platform::Rect b) {
    return platform::Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                          std::max(a.bottom, b.bottom)};
  };
  // Clears any pending paint, so the invalid area checked below comes only from the refresh.
  sim->PaintPending();
  AddNotifications(1);
  frame->RefreshAlerts();
  EXPECT_EQ(L"1 de 3", Caption(L"lbNumElements"));
  EXPECT_TRUE(window.invalid);
  EXPECT_EQ(bounding(area(L"lbNumVirus"), area(L"lbNumElements")), window.invalidArea)
      << "the big number and the counter, not the whole toast";

  // Fading changes the host window's transparency, not what the frame shows.
  sim->PaintPending();
  sim->RunFor(6000);
  EXPECT_LT(HostWindow().alpha, 255);
  EXPECT_FALSE(window.invalid);
}

// Cases with an empty, unreadable, oversized or misread format fall back to "position/count", or
// to the position alone once the count reaches 10000. Any number of more than two digits in a
// position, width or precision also falls back. Printf-style %s, %d and %n$ directives are
// accepted.
TEST(CounterText, FormatsAndFallsBackToPlainForUnusableFormats) {
  struct Case {
    const wchar_t* format;
    std::uint32_t position, count;
    const wchar_t* text;
  } cases[] = {
      {L"%1% de %2%", 1, 2, L"1 de 2"},
      {L"%2% / %1%", 3, 7, L"7 / 3"},
      {L"%1%", 1, 2, L"1"},                      // a surplus argument is dropped
      {L"%1% %2% %3%", 1, 2, L"1 2 "},           // a missing one shows nothing
      {L"%s of %s", 1, 2, L"1 of 2"},
      {L"", 1, 2, L"1/2"},                       // no format
      {L"%1% de %", 1, 2, L"1/2"},               // not a format Boost.Format reads
      {L"%99999999d", 1, 2, L"1/2"},             // a field too wide to build
      {L"%1$999s", 1, 2, L"1/2"},
      {L"%|1$200t|", 1, 2, L"1/2"},
      {L"%1% de %2%", 5, 100, L"5/100"},
      {L"%1% de %2%", 5, 9999, L"5/9999"},
      {L"%1% de %2%", 5, 10000, L"5"},
      {L"%99999999d", 5, 10000, L"5"},
      // Numbers Boost.Format would read into an overflowing integer, or allocate
      // for: positions, widths and precisions of more than two digits.
      {L"%4294967297%", 1, 2, L"1/2"},
      {L"%2147483648% de %2%", 1, 2, L"1/2"},
      {L"%1% de %2%%999999999%", 1, 2, L"1/2"},
      {L"%100%", 1, 2, L"1/2"},
      {L"%99%", 1, 2, L""},                      // two digits: an argument that is not there
      {L"%|4294967297$s|", 1, 2, L"1/2"},
      {L"%.4294967297s", 1, 2, L"1/2"},
      {L"%-0004294967297d", 1, 2, L"1/2"},
      {L"%%4294967297%%", 1, 2, L"%4294967297%"},  // escaped "%" around plain text
      {L"%\x0661%", 1, 2, L"1/2"},               // a digit of another script
      // Directives Boost.Format misreads: a tabulation takes a "%" as its fill and
      // throws its count of items off.
      {L"%T%%T|2$", 1, 2, L"1/2"},
      {L"%|2t|%1%", 1, 2, L"1/2"},
      {L"%02d/%-3u", 1, 2, L"01/2  "},            // flags and widths a counter may use
      {L"%2$s de %1$s", 1, 2, L"2 de 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, CounterText(c.format, c.position, c.count)) << c.format << " " << c.count;
}

// A new notification while the mouse is over the toast resets the time to 8000 but keeps the timer
// paused.
TEST_F(FrameTest, ANotificationArrivingUnderTheMouseRestartsTheTimeAndKeepsThePause) {
  AddNotifications(1);
  Make();
  sim->RunFor(6000);
  HoverOver(L"KXZEBtnClose");
  sim->RunFor(1000);
  AddNotifications(1);
  frame->RefreshAlerts();
  EXPECT_EQ(L"1 de 2", Caption(L"lbNumElements"));
  EXPECT_EQ(8000u, frame->Remaining());
  EXPECT_FALSE(frame->TimerRunning()) << "the mouse is still over the toast";
  sim->RunFor(30000);
  EXPECT_EQ(0, host.closeRequests);
}

// A new notification during the fade makes the host opaque again and starts the full 8000 ms.
TEST_F(FrameTest, ANotificationArrivingWhileItFadesRestartsTheFullTime) {
  AddNotifications(1);
  Make();
  sim->RunFor(6000);
  ASSERT_TRUE(HostWindow().alphaEnabled);
  AddNotifications(1);
  frame->RefreshAlerts();
  EXPECT_EQ(8000u, frame->Remaining());
  EXPECT_FALSE(HostWindow().alphaEnabled);
  sim->RunFor(7999);
  EXPECT_EQ(0, host.closeRequests);
  sim->RunFor(1);
  EXPECT_EQ(1, host.closeRequests);
}

// Pressing on the header starts the host's move. Inside the move the mouse leaves and 1000 ms
// pass, yet the time stays at 8000. After the drop the host is at (500, 300) and the full time
// runs again.
TEST_F(FrameTest, ADragMovesTheHostAndLeavesTheFullTimeRunning) {
  AddNotifications(1);
  Make();
  sim->RunFor(5000);
  HoverOver(L"lbTopText");
  // The mouse leaves the header while the system's move loop runs, and time passes.
  std::uint32_t remainingInTheMove = 0;
  host.duringMove = [&] {
    sim->MouseMove(0, 0, 0);
    sim->RunFor(1000);
    remainingInTheMove = frame->Remaining();
  };
  // Gives the position at which the scripted move ends.
  sim->ScriptDrag({{500, 300}});
  const platform::Point title = CentreOf(L"lbTopText");
  sim->MouseDown(frame->Handle(), title.x, title.y);
  EXPECT_EQ(8000u, remainingInTheMove) << "nothing counted down during the move";
  EXPECT_EQ(500, HostWindow().bounds.left);
  EXPECT_EQ(300, HostWindow().bounds.top);
  EXPECT_TRUE(frame->TimerRunning());
  EXPECT_EQ(8000u, frame->Remaining());
  sim->RunFor(7999);
  EXPECT_EQ(0, host.closeRequests);
  sim->RunFor(1);
  EXPECT_EQ(1, host.closeRequests);
  // The header's leave handlers are back: a hover pauses and a leave resumes again.
  HoverOver(L"lbTopText");
  EXPECT_FALSE(frame->TimerRunning());
  sim->MouseMove(0, 0, 0);
  EXPECT_TRUE(frame->TimerRunning());
}

// The host frees the frame inside the move, while MouseDown is still running. The press must
// return without using the frame, and the frame's window must be gone.
TEST_F(FrameTest, AFrameThatTheHostFreesDuringItsDragIsLeftAlone) {
  AddNotifications(1);
  Make();
  host.duringMove = [&] { frame.reset(); };
  // The handle is read before MouseDown, because frame is null afterwards.
  const platform::WindowHandle window = frame->Handle();
  const platform::Point title = CentreOf(L"lbTopText");
  sim->MouseDown(window, title.x, title.y);
  EXPECT_EQ(nullptr, frame);
  EXPECT_FALSE(sim->IsWindow(window));
}

TEST_F(FrameTest, ClosingAsksTheHost) {
  AddNotifications(1);
  Make();
  const platform::Point close = CentreOf(L"KXZEBtnClose");
  sim->Click(frame->Handle(), close.x, close.y);
  // The close request is handled only once the queued messages run.
  sim->RunFor(0);
  EXPECT_EQ(1, host.closeRequests);
}

// The answer goes to the notification on show, which is index 1 after one page. A second answer
// before the frame is freed is ignored, and only one close is requested.
TEST_F(FrameTest, AnAnswerGoesOnceToTheShownNotificationOfAListAndAsksToClose) {
  AddNotifications(2);
  Make();
  const platform::Point right = CentreOf(L"KXZEBtnRArrow");
  sim->Click(frame->Handle(), right.x, right.y);
  ASSERT_EQ(1u, frame->Index());
  frame->Answer(ResponseDeny);
  frame->Answer(ResponseAllow);  // a second click before the host frees the frame
  sim->RunFor(0);
  EXPECT_TRUE(source.At(0)->Responses().empty());
  EXPECT_EQ(std::vector<std::int32_t>{ResponseDeny}, source.At(1)->Responses());
  EXPECT_EQ(1, host.closeRequests);
}

// Raising Panel5 to 140 makes the frame 200 high, and the test host takes that height without
// change.
TEST_F(FrameTest, AGrowingBodyGrowsTheFrameAndTheHost) {
  AddNotifications(1);
  Make();
  Get(L"Panel5").SetHeight(140);
  EXPECT_EQ(200, frame->Height());
  EXPECT_EQ(200, host.Height()) << "a host that is no toast window takes the height as it is";
}

// A frame that grows itself when the deferred fit runs.
class DeferredFitFrame final : public AlertFrame {
 public:
  // When the posted fit runs, FitPosted turns auto-size on and sets a height of 123.
  // autoSizeDuringFit records whether auto-size overrode that height. The test expects false,
  // meaning auto-size was held off during the fit.
  explicit DeferredFitFrame(const FrameInput& input) : AlertFrame(input, Reads::List) {
    LoadFrame(TestLayouts());
  }
  std::wstring ClassName() const override { return L"TfrPagingTest"; }
  using AlertFrame::PostFit;
  bool autoSizeDuringFit = true;

 protected:
  void FitPosted() override {
    SetAutoSize(true);  // an auto-sized root: held off while the fit sets heights
    SetHeight(123);
    autoSizeDuringFit = Height() != 123;
    FitHostHeight();
  }
};

// PostFit only queues the fit: the host's height changes once RunFor(0) handles the queue.
TEST_F(FrameTest, APostedFitRunsOnceTheQueuedMessagesAreHandled) {
  AddNotifications(1);
  DeferredFitFrame fitted({&host, &source, nullptr, product.Context()});
  const int before = host.Height();
  fitted.PostFit();
  EXPECT_EQ(before, host.Height()) << "not yet";
  sim->RunFor(0);
  EXPECT_EQ(123, host.Height());
  EXPECT_FALSE(fitted.autoSizeDuringFit);
}

// A frame whose layout colours its links and its close button's states by colour id.
class LinkColourFrame final : public AlertFrame {
 public:
  explicit LinkColourFrame(const FrameInput& input) : AlertFrame(input, Reads::List) {
    static constexpr char kLayout[] = R"({"class": "TfrLinkColourTest", "inherits": "TfrPagingTest",
        "children": [{"name": "Text1", "ColorIds": {"URLColor": 10102}},
                     {"name": "KXZEBtnClose", "ColorIds": {"StateBkGndColor": 10103, "StateFontColor": 10104}}]})";
    std::vector<ui::LayoutSource> layouts = TestLayouts();
    // sizeof counts the terminating null, so 1 is taken off to pass only the JSON text.
    layouts.push_back({"link_colour_frame", kLayout, sizeof kLayout - 1});
    LoadFrame(layouts);
  }
  std::wstring ClassName() const override { return L"TfrLinkColourTest"; }
};

// The frame lives in its own block, so it is destroyed before the loaded colours are reset. The
// close button gets colours for three states, and the disabled state has none.
TEST_F(FrameTest, LinksAndTheCloseButtonsStatesTakeColoursById) {
  testbed::InstallDemoBrand(*sim, testbed::FileForm::Plain);
  LoadAlertColors();
  {
    LinkColourFrame coloured({&host, &source, nullptr, product.Context()});
    EXPECT_EQ(AlertColor(kAlertBodyTextColor), test::Get<ui::HtmlLabel>(coloured, L"Text1").URLColor());
    auto& close = test::Get<ui::KXUAButtonSkin>(coloured, L"KXZEBtnClose");
    for (ui::SkinState state : {ui::SkinState::Normal, ui::SkinState::Over, ui::SkinState::Down}) {
      EXPECT_EQ(AlertColor(kAlertTitleBackColor), close.BkGndColorOf(state));
      EXPECT_EQ(AlertColor(kAlertTitleTextColor), close.FontColorOf(state));
    }
    EXPECT_EQ(std::nullopt, close.BkGndColorOf(ui::SkinState::Disabled)) << "three states, not the fourth";
  }
  // Resetting keeps the loaded colours from reaching other tests that expect unloaded ones.
  ResetAlertColorsForTests();
}

// Built with only a host: no source and no context.
class StackedFrame final : public AlertFrame {
 public:
  explicit StackedFrame(AlertHost* host) : AlertFrame(FrameInput{host}, Reads::List) {
    LoadFrame(TestLayouts());
  }
  std::wstring ClassName() const override { return L"TfrStackedTest"; }
};

// The frame's height follows the lowest visible panel: 150 after pMiddle grows to 80, and 110 once
// pLast is hidden and Panel1 is set to 30. The host follows each time.
TEST_F(FrameTest, StackedPanelsFitTheFrameToTheLowestVisibleOne) {
  StackedFrame stacked(&host);
  stacked.Find<ui::Control>(L"pMiddle")->SetHeight(80);
  EXPECT_EQ(150, stacked.Height());
  EXPECT_EQ(150, host.Height());
  stacked.Find<ui::Control>(L"pLast")->SetVisible(false);
  stacked.Find<ui::Control>(L"Panel1")->SetHeight(30);
  EXPECT_EQ(110, stacked.Height()) << "the hidden panel does not count";
  EXPECT_EQ(110, host.Height());
}

// With a null source the count is 0, the key does nothing, and the layout's own title stays. With
// the gappy source the index moves to 1 even though Item(1) is null, the content stays on the
// first notification, and the counter says "2 de 3".
TEST_F(FrameTest, ANullSourceOrAMissingNotificationChangesNothing) {
  frame = std::make_unique<PagingFrame>(FrameInput{&host, nullptr, nullptr, product.Context()});
  frame->InitAlert();
  frame->RefreshAlerts();
  Key(kRight);
  EXPECT_EQ(0u, frame->Count());
  EXPECT_EQ(L"Título", Caption(L"lbTopText"));

  AddNotifications(1);
  GappySource gappy(source.Item(0));
  Make(&gappy);
  Key(kRight);
  EXPECT_EQ(1u, frame->Index()) << "the index moves on";
  EXPECT_EQ(L"Title 0", Caption(L"lbTopText")) << "the content stays";
  EXPECT_EQ(L"2 de 3", Caption(L"lbNumElements"));
}

// A context without a translator leaves the layout's caption untranslated.
TEST_F(FrameTest, WithoutATranslatorTheLayoutCaptionsStay) {
  AddNotifications(1);
  testbed::ApplicationContext* bare = new testbed::ApplicationContext;
  Make(nullptr, bare);
  EXPECT_EQ(L"Título", Caption(L"lbTopText"));
  // The frame is destroyed before the context it was given is released.
  frame.reset();
  bare->Release();
}

TEST_F(FrameTest, WithoutBrandingColoursTheLayoutsOwnStay) {
  AddNotifications(1);
  Make();
  // Unloaded colours are 0: applied, the title would be black on black.
  EXPECT_EQ(ui::kWhite, frame->GetColor());
  // The title's font colour must differ from its panel's colour.
  EXPECT_NE(Get(L"PanelLock").GetColor(), Get(L"lbTopText").FontColor());
}

// With the demo brand installed and its colours loaded, each control takes its own colour. The
// image and resource paths come from the product folders, and the product name comes from the
// brand.
TEST_F(FrameTest, TakesTheProductsColoursImagesAndName) {
  testbed::InstallDemoBrand(*sim, testbed::FileForm::Plain);
  LoadAlertColors();
  AddNotifications(2);
  Make();
  EXPECT_EQ(AlertColor(kAlertBodyBackColor), frame->GetColor());
  EXPECT_EQ(AlertColor(kAlertTitleBackColor), Get(L"Panel1").GetColor());
  EXPECT_EQ(AlertColor(kAlertTitleBackColor), Get(L"PanelLock").GetColor());
  EXPECT_EQ(AlertColor(kAlertTitleBackColor), Get(L"PanelDetails").GetColor());
  EXPECT_EQ(AlertColor(kAlertTitleTextColor), Get(L"lbTopText").FontColor());
  EXPECT_EQ(AlertColor(kAlertTitleTextColor), Get(L"lbNumVirus").FontColor());
  EXPECT_EQ(AlertColor(kAlertTitleDetailTextColor), Get(L"lbNumElements").FontColor());
  EXPECT_EQ(AlertColor(kAlertBodyTextColor), Get(L"labelMainText").FontColor());
  EXPECT_EQ(AlertColor(kAlertFootBackColor), Get(L"Panel6").GetColor());
  EXPECT_EQ(AlertColor(kAlertFootTextColor), Get(L"lbProductName").FontColor());
  EXPECT_EQ(AlertColor(kAlertButtonTextColor), Get(L"KXZEBtnRArrow").FontColor());
  EXPECT_NE(AlertColor(kAlertTitleBackColor), AlertColor(kAlertBodyBackColor));
  EXPECT_EQ(GetImagesFolder(), Get<ui::KXUAResourcePath>(L"ImagesPath").ResourcePath());
  EXPECT_EQ(GetResourceLibraryPath(), Get<ui::KXUAResourcePath>(L"ResourcesPath").ResourcePath())
      << "the layout names the resource library: pictures such as the risk levels are there";
  EXPECT_NE(GetImagesFolder(), GetResourceLibraryPath());
  EXPECT_EQ(L"Harbor Guard Seguridad en Internet", Caption(L"lbProductName"));
  // The frame goes first, then the brand catalogue and the colours are reset so that nothing
  // carries over to other tests.
  frame.reset();
  WhiteLabelCatalogue::ResetForTests();
  ResetAlertColorsForTests();
}

}  // namespace
}  // namespace kxua
