// The campaign alert: its content loading (size, viewing time, address, a missing
// file), its close timer and button with the tracking event each sends, the page
// that asks to close, the drag, and where the host puts it.
#include <gtest/gtest.h>

#include "controls/frame_web_browser.h"
#include "frames/campaign/campaign_frames.h"
#include "frames/campaign/tfrm_proactive_alert.h"
#include "kxua/values.h"
#include "run_fixture.h"
#include "tests/unit/frame_fixture.h"

namespace kxua {
namespace {

using testbed::RecordedValue;

// Default content file, which each fixture writes with a few bytes so that the content check finds
// it.
constexpr wchar_t kPage[] = L"C:\\ProgramData\\Product\\Campaigns\\offer.html";

// Builds a campaign notification; an empty path leaves ToastPathContent unset, so a test can show
// a notification that names no file at all.
std::shared_ptr<Notification> Campaign(const std::wstring& path = kPage) {
  auto notification = std::make_shared<Notification>();
  if (!path.empty()) notification->SetText(key::ToastPathContent, path);
  return notification;
}

class CampaignTest : public test::FrameFixture {
 protected:
  // The campaign frames must be registered before Show can build one, and the page must exist on
  // the simulated disk or the frame reports no content.
  CampaignTest() {
    RegisterCampaignFrames(registry);
    sim->SetFile(kPage, {'<', 'p', '>'});
  }
  // Builds entry 0 of the campaign list; the cast holds only as long as the registry makes
  // TfrmProactiveAlert for that list.
  TfrmProactiveAlert& Show(std::shared_ptr<Notification> notification) {
    return static_cast<TfrmProactiveAlert&>(Make(ListCampaigns, 0, {std::move(notification)}));
  }
  // The tracking events sent, each with its parameters.
  std::vector<testbed::TrackingEvents::Call> Events() {
    // Keeps only SendEventTrack calls, so the counts below ignore any other call the tracking
    // service gets.
    std::vector<testbed::TrackingEvents::Call> events;
    for (auto& call : product.Tracking().Calls())
      if (call.method == L"SendEventTrack") events.push_back(call);
    return events;
  }
  // Expected event parameters; the campaign id must be recorded as a VT_I4 number, so another
  // variant type fails the comparison.
  static std::map<std::wstring, RecordedValue> Parameters(std::int32_t campaign, const std::wstring& resource) {
    return {{L"campaignid", RecordedValue::Number(VT_I4, campaign)},
            {L"resource", RecordedValue::Text(resource)}};
  }
};

TEST_F(CampaignTest, ANotificationWithoutSizesKeepsTheDesignedPageForThirtySeconds) {
  TfrmProactiveAlert& frame = Show(Campaign());
  EXPECT_TRUE(frame.HasContent());
  // Default height 252 = 30 above the page + 200 of page + 22 of footer, the same sum the sized
  // test checks as 30 + 300 + 22.
  EXPECT_EQ(305, frame.Width());
  EXPECT_EQ(252, frame.Height());
  EXPECT_EQ((platform::Rect{0, 30, 305, 230}), Get(L"PanelWeb").BoundsRect());
  EXPECT_EQ(L"file:///C:/ProgramData/Product/Campaigns/offer.html", frame.WebView().TargetUrl());
  EXPECT_EQ((platform::Rect{0, 30, 305, 230}), sim->LastWebBrowser()->bounds);
  EXPECT_EQ(30000u, frame.ViewingTime());
  EXPECT_TRUE(frame.TimerRunning());

  // The page's scripts get the product's browser action.
  sim->LastWebBrowser()->events.NavigateComplete2(frame.WebView().TargetUrl());
  // GetExternal hands out a reference, which is released at once to keep the count balanced.
  IDispatch* external = nullptr;
  ASSERT_EQ(S_OK, sim->LastWebBrowser()->uiHandler->GetExternal(&external, nullptr));
  EXPECT_NE(nullptr, external);
  external->Release();
}

TEST_F(CampaignTest, TheNotificationChoosesTheSizeAndTheScheme) {
  const std::wstring archive = L"C:\\ProgramData\\Product\\Campaigns\\winter.MHT";
  sim->SetFile(archive, {'M'});
  auto notification = Campaign(archive);
  notification->SetNumber(key::ToastSizeWidth, 400);
  notification->SetNumber(key::ToastSizeHigh, 300);
  TfrmProactiveAlert& frame = Show(notification);
  // The upper-case .MHT extension still gets the mhtml: scheme in front of the file URL.
  EXPECT_EQ(L"mhtml:file:///C:/ProgramData/Product/Campaigns/winter.MHT", frame.ContentAddress());
  EXPECT_EQ(400, frame.Width());
  EXPECT_EQ(30 + 300 + 22, frame.Height());
  EXPECT_EQ((platform::Rect{0, 30, 400, 330}), Get(L"PanelWeb").BoundsRect());
  EXPECT_EQ((platform::Rect{0, 30, 400, 330}), sim->LastWebBrowser()->bounds);
  // 400 - 375 = 25 pixels from the right edge, the button's place in the wider frame.
  EXPECT_EQ(375, Get(L"KXZEBtnClose").Left()) << "the close button keeps to the right";
  // The footer starts where the page ends: 30 + 300 = 330.
  EXPECT_EQ(330, Get(L"PanelFooter").Top());

}

TEST_F(CampaignTest, ValuesTheProductGotWrongKeepASoundToast) {
  const struct Case {
    const char* name;
    std::int32_t width, height, seconds;
    int frameWidth, frameHeight;
    std::uint32_t viewingTime;  // 0: no timer, stays until closed
  } cases[] = {
      {"negative size", -1, 300, 5, 305, 252, 5000},
      {"zero size", 400, 0, 5, 305, 252, 5000},
      {"negative time", 305, 200, -3, 305, 252, 0},
      {"longest time the timer counts", 305, 200, 2147483647, 305, 252, 4294967000u},
  };
  // A bad width or height drops both sizes back to 305 x 252, even when the other one was sound; a
  // negative time gives no timer.
  for (const Case& c : cases) {
    auto notification = Campaign();
    notification->SetNumber(key::ToastSizeWidth, c.width);
    notification->SetNumber(key::ToastSizeHigh, c.height);
    notification->SetNumber(key::ToastViewingTime, c.seconds);
    TfrmProactiveAlert& frame = Show(notification);
    EXPECT_EQ(c.frameWidth, frame.Width()) << c.name;
    EXPECT_EQ(c.frameHeight, frame.Height()) << c.name;
    EXPECT_EQ(c.viewingTime != 0, frame.HasTimer()) << c.name;
    if (c.viewingTime != 0) {
      EXPECT_EQ(c.viewingTime, frame.ViewingTime()) << c.name;
    }
  }
}

TEST_F(CampaignTest, NoContentFileNothingToShow) {
  // Both an unset path and a file that does not exist leave no URL and no running timer.
  for (const std::wstring& path : {std::wstring(), std::wstring(L"C:\\ProgramData\\Product\\gone.html")}) {
    TfrmProactiveAlert& frame = Show(Campaign(path));
    EXPECT_FALSE(frame.HasContent()) << path;
    EXPECT_TRUE(frame.WebView().TargetUrl().empty()) << path;
    EXPECT_FALSE(frame.TimerRunning()) << path;
  }
  // A folder counts as content, as the product may name one.
  EXPECT_TRUE(Show(Campaign(L"C:\\ProgramData\\Product\\Campaigns")).HasContent());
}

TEST_F(CampaignTest, TheTimerClosesAtTheViewingTimeWithCloseau) {
  auto notification = Campaign();
  notification->SetNumber(key::ToastViewingTime, 5);
  notification->SetNumber(key::CampaignID, 42);
  notification->SetText(key::ResourceDescr, L"winter-offer");
  Show(notification);
  // At 4999 ms of 5000 nothing has happened; the single millisecond after it must bring the close
  // request.
  sim->RunFor(4999);
  EXPECT_EQ(0, host.closeRequests);
  EXPECT_EQ(255, host.AlphaBlendValue()) << "no fade";
  EXPECT_FALSE(host.AlphaBlend());
  sim->RunFor(1);
  EXPECT_EQ(1, host.closeRequests);
  const auto events = Events();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(RecordedValue::Text(L"closeau"), events[0].arguments[0]);
  EXPECT_EQ(Parameters(42, L"winter-offer"), events[0].parameters);
  // A further minute brings no second request, so the timer does not repeat after firing.
  sim->RunFor(60000);
  EXPECT_EQ(1, host.closeRequests) << "asked once";
}

TEST_F(CampaignTest, AScreenReaderNamesTheCampaignByItsPageOrItsDescription) {
  auto notification = Campaign();
  notification->SetText(key::ResourceDescr, L"winter-offer");
  TfrmProactiveAlert& frame = Show(notification);
  // With no page title yet, the resource description names the campaign; once the browser has a
  // document, its title wins, and losing the document falls back again.
  EXPECT_EQ(L"winter-offer", frame.AccessibleTitle()) << "before the page has a title";
  sim->LastWebBrowser()->title = L"Winter offer: a year of protection";
  EXPECT_EQ(L"Winter offer: a year of protection", frame.AccessibleTitle());
  sim->LastWebBrowser()->hasDocument = false;
  EXPECT_EQ(L"winter-offer", frame.AccessibleTitle()) << "the page gone";
}

TEST_F(CampaignTest, ViewingTimeZeroStaysUntilTheCloseButtonWithCloseman) {
  auto notification = Campaign();
  notification->SetNumber(key::ToastViewingTime, 0);
  TfrmProactiveAlert& frame = Show(notification);
  EXPECT_FALSE(frame.HasTimer());
  // An hour passes with no close, since a viewing time of 0 gives no timer.
  sim->RunFor(3600 * 1000);
  EXPECT_EQ(0, host.closeRequests);
  Click(L"KXZEBtnClose");
  EXPECT_EQ(1, host.closeRequests);
  const auto events = Events();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(RecordedValue::Text(L"closeman"), events[0].arguments[0]);
  // Without CampaignID and ResourceDescr the event still carries both parameters, as 0 and an
  // empty text.
  EXPECT_EQ(Parameters(0, L""), events[0].parameters) << "campaign 0 and no resource by default";
}

TEST_F(CampaignTest, OnlyTheFirstEndingIsTracked) {
  auto notification = Campaign();
  notification->SetNumber(key::ToastViewingTime, 1);
  Show(notification);
  // The one-second timer fires here and sends closeau; the two clicks that follow add neither an
  // event nor a second close request.
  sim->RunFor(1000);
  // The user clicks twice before the host gets to the close request.
  Click(L"KXZEBtnClose");
  Click(L"KXZEBtnClose");
  const auto events = Events();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(RecordedValue::Text(L"closeau"), events[0].arguments[0]);
  EXPECT_EQ(1, host.closeRequests);
}

TEST_F(CampaignTest, ThePageClosingTheWindowClosesWithoutTracking) {
  Show(Campaign());
  bool cancel = false;
  // The frame sets cancel so the browser does not close its own window; the close request comes
  // only on the next pass of the loop.
  sim->LastWebBrowser()->events.WindowClosing(cancel);
  EXPECT_TRUE(cancel);
  sim->RunFor(0);
  EXPECT_EQ(1, host.closeRequests);
  EXPECT_TRUE(Events().empty());
}

TEST_F(CampaignTest, WithoutTheTrackingServiceItClosesAlike) {
  // With the tracking service unregistered, the close button must still reach the host, and
  // nothing is recorded.
  product.Context()->Unregister(progid::TrackingEvents);
  Show(Campaign());
  Click(L"KXZEBtnClose");
  EXPECT_EQ(1, host.closeRequests);
  EXPECT_TRUE(product.Tracking().Calls().empty());
}

TEST_F(CampaignTest, TheBackgroundFooterAndPageDragAndRestartTheTime) {
  auto notification = Campaign();
  notification->SetNumber(key::ToastViewingTime, 10);
  TfrmProactiveAlert& frame = Show(notification);
  int moves = 0;
  // Counts each move the host starts and checks that the countdown is stopped while it runs.
  host.duringMove = [&] {
    ++moves;
    EXPECT_FALSE(frame.TimerRunning()) << "no countdown while the user moves it";
  };
  sim->RunFor(4000);
  // After 4 of 10 seconds a drag on the page stops the timer, and once the move ends the full
  // 10000 ms starts again.
  sim->LastWebBrowser()->events.PageMouseDown();
  EXPECT_EQ(1, moves);
  EXPECT_EQ(10000u, frame.Remaining()) << "the full time again";
  EXPECT_TRUE(frame.TimerRunning());
  for (const wchar_t* name : {L"PanelFooter", L"lbProductName"}) {
    ui::Control& control = Get(name);
    const platform::Point origin = control.OriginInWindow();
    sim->MouseDown(frame.Handle(), origin.x + 2, origin.y + 2);
    sim->MouseUp(frame.Handle(), origin.x + 2, origin.y + 2);
  }
  // y = 10 is above the page, which starts at 30, so this hits the backdrop; page, footer, label
  // and backdrop make the four moves.
  sim->MouseDown(frame.Handle(), 100, 10);  // the backdrop above the page
  EXPECT_EQ(4, moves);
}

TEST_F(CampaignTest, UnderABrowserlessSystemTheCampaignStillShowsAndCloses) {
  // With no browser the frame still counts its file as content, and the timer still closes it with
  // one event.
  sim->SetWebBrowserMissing(true);
  auto notification = Campaign();
  notification->SetNumber(key::ToastViewingTime, 2);
  TfrmProactiveAlert& frame = Show(notification);
  EXPECT_TRUE(frame.HasContent());
  EXPECT_FALSE(frame.WebView().HasBrowser());
  sim->RunFor(2000);
  EXPECT_EQ(1, host.closeRequests);
  EXPECT_EQ(1u, Events().size());
}

// Where the host puts a campaign: the notification's place, with the taskbar on
// any side, and never moved again by the host.
class CampaignRunTest : public RunTest {
 protected:
  // Run tests build the campaign through the manager and host, so the page file is written here as
  // well.
  CampaignRunTest() { sim->SetFile(kPage, {'<'}); }
};

// The window is 307 x 254, the 305 x 252 frame plus one pixel of edge on each side, kept 5 pixels
// inside the work area: a bottom taskbar at 1040 gives a bottom of 1035 and a top of 781; a right
// one at 1860 gives a right edge of 1855. Centred, (1040 - 254) / 2 = 393, and the half pixel of
// (1920 - 307) / 2 = 806.5 comes out as 807.
TEST_F(CampaignRunTest, BottomRightAgainstTheTaskbarOnAnySideOrCentred) {
  const struct Case {
    const char* name;
    std::optional<platform::Rect> taskbar;
    std::int32_t position;
    platform::Rect expected;  // the window: the frame of 305 x 252 and its edge
  } cases[] = {
      {"bottom", platform::Rect{0, 1040, 1920, 1080}, 1, {1608, 781, 1915, 1035}},
      {"left", platform::Rect{0, 0, 60, 1080}, 1, {1608, 821, 1915, 1075}},
      {"top", platform::Rect{0, 0, 1920, 40}, 1, {1608, 821, 1915, 1075}},
      {"right", platform::Rect{1860, 0, 1920, 1080}, 1, {1548, 821, 1855, 1075}},
      {"none", std::nullopt, 1, {1608, 821, 1915, 1075}},
      {"centred", platform::Rect{0, 1040, 1920, 1080}, 2, {807, 393, 1114, 647}},
      {"centred, taskbar left", platform::Rect{0, 0, 60, 1080}, 2, {837, 413, 1144, 667}},
  };
  for (const Case& c : cases) {
    sim->SetTaskbar(c.taskbar);
    auto notification = Campaign();
    notification->SetNumber(key::ToastPosition, c.position);
    manager.Add(ListCampaigns, notification);
    // Runs inside Run at 20 ms, once the host has shown the campaign; KXUA_Finalize lets Run
    // return 0.
    sim->At(20, [&] {
      ASSERT_NE(nullptr, Host().CurrentFrame()) << c.name;
      EXPECT_EQ(c.expected, sim->FindWindow(Host().Handle())->bounds) << c.name;
      // The system moving it past the margin is left alone for a campaign.
      sim->SetBounds(Host().Handle(), {c.expected.left, 1000, c.expected.right, 1254});
      EXPECT_EQ(1000, sim->FindWindow(Host().Handle())->bounds.top) << c.name;
      // Removing the campaign empties the list, so the next case's Add shows a fresh one.
      manager.RemoveAlert(ListCampaigns, 0);  // the next case starts afresh
      KXUA_Finalize();
    });
    EXPECT_EQ(0, Run());
  }
}

TEST_F(CampaignRunTest, APageLargerThanTheScreenTakesWhatTheScreenHas) {
  // 1920 x 1040 of work area: the window keeps the 5-pixel margin on every side,
  // so the close button can be reached; the page scrolls.
  for (const std::int32_t position : {1, 2}) {
    auto notification = Campaign();
    notification->SetNumber(key::ToastSizeWidth, 5000);
    notification->SetNumber(key::ToastSizeHigh, 3000);
    notification->SetNumber(key::ToastPosition, position);
    manager.Add(ListCampaigns, notification);
    sim->At(20, [&] {
      // Both positions fill the 1920 x 1040 work area less 5 pixels on each side: 1910 x 1030. The
      // page is 1910 - 2 = 1908 wide and 1030 - 2 - 30 - 22 = 976 high.
      EXPECT_EQ((platform::Rect{5, 5, 1915, 1035}), sim->FindWindow(Host().Handle())->bounds) << position;
      const platform::Rect page = sim->LastWebBrowser()->bounds;
      EXPECT_EQ(1908, page.Width()) << position;
      EXPECT_EQ(976, page.Height()) << position;
      manager.RemoveAlert(ListCampaigns, 0);  // the next case starts afresh
      KXUA_Finalize();
    });
    EXPECT_EQ(0, Run());
  }
}

TEST_F(CampaignRunTest, ASingleAlertDuringADragReplacesTheCampaignOnceThePagesEventIsOver) {
  // The system's move loop runs inside the page's mouse event, and serves the
  // product's signal there: the campaign must outlive that event, never freed
  // inside the browser's own call.
  ScopedFrame single{frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single};
  manager.Add(ListCampaigns, Campaign());
  platform::WindowHandle window = 0;
  sim->At(20, [&] {
    const AlertFrame* campaign = Host().CurrentFrame();
    ASSERT_NE(nullptr, campaign);
    window = campaign->Handle();
    manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative), Signal::AlertsChanged);
    // The scripted drag makes PageMouseDown run the system's move loop, and the queued
    // AlertsChanged signal is served inside it.
    sim->ScriptDrag({{300, 300}});
    sim->LastWebBrowser()->events.PageMouseDown();
    EXPECT_EQ(1, TestFrame::log.created) << "the single alert came during the drag";
    EXPECT_NE(campaign, Host().CurrentFrame());
    ASSERT_NE(nullptr, sim->FindWindow(window)) << "freed inside the page's event";
    // The campaign is hidden but its window still exists, even after a loop nested in the same
    // event.
    EXPECT_FALSE(sim->FindWindow(window)->visible);
    sim->RunFor(0);
    EXPECT_NE(nullptr, sim->FindWindow(window)) << "freed in a loop nested in the event";
  });
  sim->At(30, [&] {
    EXPECT_EQ(nullptr, sim->FindWindow(window)) << "freed once the event is over";
    // Closing the single alert answers it; the campaign was replaced, not answered, so it is never
    // removed.
    Host().CurrentFrame()->RequestClose();
  });
  sim->At(40, [] { KXUA_Finalize(); });
  EXPECT_EQ(0, Run());
  // Replaced, not answered: the campaign is still pending.
  ASSERT_EQ(1u, manager.Removals().size());
  EXPECT_EQ(ListAlerts, manager.Removals()[0].list);
}

TEST_F(CampaignRunTest, ACampaignWithoutContentIsDroppedUnshown) {
  // The file does not exist, so the campaign is removed from its list without a frame being shown,
  // and Run ends with 0.
  manager.Add(ListCampaigns, Campaign(L"C:\\nowhere\\offer.html"));
  EXPECT_EQ(0, Run());
  ASSERT_EQ(1u, manager.Removals().size());
  EXPECT_EQ(ListCampaigns, manager.Removals()[0].list);
}

}  // namespace
}  // namespace kxua
