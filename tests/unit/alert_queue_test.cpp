// The queue's decisions, apart from the window: which list is served, what may
// show, what is answered for the user unshown, and what a missing alert does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "host/alert_queue.h"
#include "kxua/values.h"
#include "platform/sim/sim_platform.h"
#include "testbed/notification.h"

namespace kxua {
namespace {

// Notification state handed to the simulated platform, so that the queue sees a program running
// full screen while it judges what may show.
constexpr int kDirect3DFullScreen = 3;

// Game mode on, the kinds named blocked.
class BlockingSettings final : public GameModeSettings {
 public:
  // Product flags keyed by name. A name missing from the map reads as unset, so only the kinds a
  // test puts here count as blocked or not.
  std::map<std::wstring, bool> blocked;
  // Answers true for the game mode switch itself, so every queue built on these settings runs in
  // game mode. Any other name is looked up in blocked.
  std::optional<bool> ProductFlag(const wchar_t* name) override {
    if (std::wstring(name) == L"IsGameModeEnabled") return true;
    auto it = blocked.find(name);
    return it == blocked.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  // Config flags are always on and the modern desktop is never in front, so only the blocked map
  // changes from one test to the next.
  std::optional<bool> ConfigFlag(std::int32_t) override { return true; }
  bool ModernDesktopInFront() override { return false; }
};

// Counts are given as alerts, notifications, campaigns. Take serves the first nonzero one, so {0,
// 3, 1} serves notifications. All zero gives -1, and Current reports the same value that Take
// returned.
TEST(AlertQueue, TheFirstNonEmptyListInPriorityIsTaken) {
  struct Case {
    AlertQueue::Counts counts;
    std::int32_t list;
  } cases[] = {
      {{1, 1, 1}, ListAlerts},
      {{0, 3, 1}, ListNotifications},
      {{0, 0, 2}, ListCampaigns},
      {{0, 0, 0}, -1},
  };
  BlockingSettings settings;
  for (const Case& c : cases) {
    // A fresh queue for each case, so the list an earlier case took cannot carry over into
    // Current.
    AlertQueue queue(settings);
    EXPECT_EQ(c.list, queue.Take(c.counts));
    EXPECT_EQ(c.list, queue.Current());
  }
}

// Begin with zero pending always ends the run. Otherwise it asks to take, unless a single alert is
// current: a current notification still gives Take. Finished releases the alert, so Begin(1) takes
// again.
TEST(AlertQueue, ACheckEndsTheRunWhenNothingIsPendingAndNeverReplacesASingleAlert) {
  BlockingSettings settings;
  AlertQueue queue(settings);
  EXPECT_EQ(AlertQueue::Check::EndRun, queue.Begin(0));
  EXPECT_EQ(AlertQueue::Check::Take, queue.Begin(2));
  queue.Take({0, 1, 0});
  EXPECT_EQ(AlertQueue::Check::Take, queue.Begin(2)) << "a notification gives way";
  queue.Take({1, 1, 0});
  EXPECT_EQ(AlertQueue::Check::KeepSingle, queue.Begin(2));
  EXPECT_EQ(AlertQueue::Check::EndRun, queue.Begin(0));
  queue.Finished();
  EXPECT_EQ(AlertQueue::Check::Take, queue.Begin(1));
}

// Showing marks the campaign as on screen. Abandoning the notification taken after it restores the
// campaign as current. Once Hidden, nothing is on screen, so an abandon leaves -1.
TEST(AlertQueue, AnAbandonedAlertLeavesTheListOnScreenCurrent) {
  BlockingSettings settings;
  AlertQueue queue(settings);
  queue.Take({0, 0, 1});
  queue.Showing();  // a campaign shows
  queue.Take({0, 1, 1});
  queue.Abandoned();  // the notification was dropped or held back
  EXPECT_EQ(ListCampaigns, queue.Current());
  queue.Hidden();
  queue.Abandoned();
  EXPECT_EQ(-1, queue.Current());
}

// Under the full-screen state, the alerts list may still show and reports that full screen
// suppresses it. The notification list, blocked by the product flag, may not. Campaigns still may.
TEST(AlertQueue, BlockedKindsMayNotShowWhileAProgramRunsFullScreen) {
  sim::ScopedSimPlatform sim;
  sim->SetNotificationState(kDirect3DFullScreen);
  BlockingSettings settings;
  settings.blocked[L"InGameModeBlockInfoAlert"] = true;
  AlertQueue queue(settings);
  queue.Take({1, 0, 0});
  EXPECT_TRUE(queue.MayShow());
  EXPECT_TRUE(queue.FullScreenSuppresses());
  queue.Take({0, 1, 0});
  EXPECT_FALSE(queue.MayShow());
  queue.Take({0, 0, 1});
  EXPECT_TRUE(queue.MayShow());
}

// A null or plain notification is not answered. Clearing FullScreenVisible makes it answered
// unshown, with no response unless DefaultResponse supplies one.
TEST(AlertQueue, ASingleAlertNotMeantForFullScreenIsAnsweredWithItsDefault) {
  testbed::Notification plain, hidden, hiddenWithDefault;
  hidden.SetFlag(key::FullScreenVisible, false);
  hiddenWithDefault.SetFlag(key::FullScreenVisible, false).SetNumber(key::DefaultResponse, ResponseDeny);
  EXPECT_FALSE(AlertQueue::AnswerForFullScreen(nullptr).unshown);
  EXPECT_FALSE(AlertQueue::AnswerForFullScreen(&plain).unshown);
  EXPECT_TRUE(AlertQueue::AnswerForFullScreen(&hidden).unshown);
  EXPECT_FALSE(AlertQueue::AnswerForFullScreen(&hidden).response);
  EXPECT_EQ(std::optional<std::int32_t>(ResponseDeny), AlertQueue::AnswerForFullScreen(&hiddenWithDefault).response);
}

TEST(AlertQueue, AnAlertFiveSecondsOrLessFromItsExpiryIsNeverShown) {
  // Seconds since the Unix epoch, standing for the present moment.
  constexpr std::int64_t kNow = 1700000000;
  struct Case {
    std::uint32_t expiry;
    bool shows;
    std::uint64_t waitMs;
  } cases[] = {
      {0, true, 0},
      {kNow + 5, false, 0},
      {kNow + 6, true, 6000},
      {kNow - 1, false, 0},
      {kNow + 30 * 86400, true, 30ull * 86400 * 1000},
  };
  // Expiry 0 means none: shown with no wait. kNow+5 is too close and kNow+6 waits 6 s, that is
  // 6000 ms. A past expiry never shows. Thirty days give 30 × 86400 × 1000 = 2,592,000,000 ms,
  // which is more than a signed 32-bit value holds.
  for (const Case& c : cases) {
    const AlertQueue::Expiry expiry = AlertQueue::ExpiryOf(c.expiry, kNow);
    EXPECT_EQ(c.shows, expiry.shows) << c.expiry - kNow;
    EXPECT_EQ(c.waitMs, expiry.waitMs) << c.expiry - kNow;
  }
}

// Arriving notifications are taken over nothing or a campaign, refresh a paging frame, and leave a
// single alert alone. A campaign is taken only over nothing. A missing alert ends the run, a
// missing notification waits, and a missing campaign is dropped.
TEST(AlertQueue, WhatArrivingNotificationsAndMissingAlertsDo) {
  using Shown = AlertQueue::Shown;
  using Arrival = AlertQueue::Arrival;
  EXPECT_EQ(Arrival::Take, AlertQueue::OnNotifications(Shown::Nothing));
  EXPECT_EQ(Arrival::Take, AlertQueue::OnNotifications(Shown::Campaign));
  EXPECT_EQ(Arrival::Refresh, AlertQueue::OnNotifications(Shown::Paging));
  EXPECT_EQ(Arrival::Keep, AlertQueue::OnNotifications(Shown::Single));
  EXPECT_TRUE(AlertQueue::TakesCampaign(Shown::Nothing));
  EXPECT_FALSE(AlertQueue::TakesCampaign(Shown::Campaign));
  EXPECT_EQ(AlertQueue::Missing::EndRun, AlertQueue::WhenMissing(ListAlerts));
  EXPECT_EQ(AlertQueue::Missing::Wait, AlertQueue::WhenMissing(ListNotifications));
  EXPECT_EQ(AlertQueue::Missing::Drop, AlertQueue::WhenMissing(ListCampaigns));
  EXPECT_TRUE(AlertQueue::RunsPreparedAction(alerts_form::PreparedAction));
  EXPECT_TRUE(AlertQueue::RunsPreparedAction(alerts_form::PreparedAction2));
  EXPECT_FALSE(AlertQueue::RunsPreparedAction(alerts_form::TfrGenericInformative));
}

}  // namespace
}  // namespace kxua
