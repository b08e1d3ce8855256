// A run through the exported entry points, on the simulated platform: how it starts
// and ends, and how the host takes alerts from the manager.
#include "run_fixture.h"
#include "ui/run_caches.h"

namespace kxua {
namespace {

using EntryTest = RunTest;

TEST_F(EntryTest, NothingPendingEndsTheRunAfterTenMilliseconds) {
  EXPECT_EQ(0, Run());
  EXPECT_EQ(10u, sim->TickCount());
  EXPECT_FALSE(sim->Deadlocked());
  // This is an ASSERT because the two indexed reads below would run past the end of a shorter
  // history. The history should hold one registration followed by one unregistration (nullptr).
  ASSERT_EQ(2u, manager.CallBackHistory().size());
  EXPECT_NE(nullptr, manager.CallBackHistory()[0]);
  EXPECT_EQ(nullptr, manager.CallBackHistory()[1]);
  EXPECT_EQ(0u, sim->WindowCount());
  // After the run the context's reference count is back at 1, so any reference the run took on it
  // has been released.
  EXPECT_EQ(1u, context->References());
  EXPECT_EQ(nullptr, RunningHost());
}

// The cache state is sampled from a timed callback at 5 ms, which lies inside the 10 ms an empty
// run lasts, and again after Run returns. The simulator counts exactly one release of the caches.
TEST_F(EntryTest, TheRunKeepsWhatToastsShareAndLetsItGoBeforeReturning) {
  bool keptDuringTheRun = false;
  sim->At(5, [&] { keptDuringTheRun = ui::RunCaches::Active(); });
  EXPECT_EQ(0, Run());
  EXPECT_TRUE(keptDuringTheRun);
  EXPECT_FALSE(ui::RunCaches::Active());
  EXPECT_EQ(1, sim->CachesReleased());
}

TEST_F(EntryTest, HostWindowStartsHiddenOffScreenWithToastStyles) {
  // The window exists only while Run is on the stack, so it is inspected from inside the run. The
  // expected bounds are 264 by 52 placed at (-3000, -3000), so right is -2736 and bottom is -2948.
  sim->At(5, [this] {
    const sim::SimWindow* window = sim->FindWindow(Host().Handle());
    // A failed ASSERT inside the lambda only returns from the lambda; the run itself still goes on
    // to its end.
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(0x08000088u, window->exStyle);
    EXPECT_EQ((platform::Rect{-3000, -3000, -3000 + 264, -3000 + 52}), window->bounds);
    EXPECT_FALSE(window->visible);
  });
  EXPECT_EQ(0, Run());
}

TEST_F(EntryTest, AnAlertArrivingWhileTheRunEndsIsShown) {
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  // The empty check at the start has armed the end of the run for 10 ms later.
  sim->At(5, [this] { manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative)); });
  // By 40 ms the alert added at 5 ms must be on screen, so the end armed for 10 ms did not take
  // effect. Closing the frame removes the alert and lets the run finish.
  sim->At(40, [this] {
    ASSERT_NE(nullptr, Host().CurrentFrame());
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(1, TestFrame::log.created);
  EXPECT_EQ(1u, manager.Removals().size());
}

TEST_F(EntryTest, RunsAreNotNestedAndTheCallsReferenceIsAlwaysReleased) {
  std::int32_t nested = -1;
  // The variable starts at -1, so a callback that never fired can be told apart from either return
  // value of Run.
  sim->At(5, [&] { nested = Run(); });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(1, nested);
  EXPECT_EQ(10u, sim->TickCount()) << "the nested call disturbed the run";
  EXPECT_EQ(1u, context->References());
}

TEST_F(EntryTest, NullContextRunsNothing) {
  // Without a context, KXUA_Initialize returns 1 before it registers a callback or creates any
  // window.
  EXPECT_EQ(1, KXUA_Initialize(&manager, nullptr));
  EXPECT_TRUE(manager.CallBackHistory().empty());
  EXPECT_EQ(0u, sim->WindowCount());
}

TEST_F(EntryTest, FinalizeWhenIdleDoesNothing) {
  // With no run in progress, KXUA_Finalize returns 1 and creates no window.
  EXPECT_EQ(1, KXUA_Finalize());
  EXPECT_EQ(0u, sim->WindowCount());
}

TEST_F(EntryTest, FinalizeFromInsideTheLoopEndsTheRun) {
  // An alert stays on screen, so only Finalize can end this run.
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  std::int32_t finalized = 0;
  sim->At(50, [&] { finalized = KXUA_Finalize(); });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(1, finalized);
  // A tick count of 50 shows the run stopped at the tick Finalize was called, not one empty-check
  // period later.
  EXPECT_EQ(50u, sim->TickCount());
  EXPECT_EQ(0u, sim->WindowCount());
  EXPECT_EQ(2u, manager.CallBackHistory().size()) << "unregistered once, before the window went";
  EXPECT_EQ(nullptr, manager.CallBack());
  EXPECT_FALSE(sim->Deadlocked());
}

// The product may finalize from inside a call the host window makes to it, with the
// window's own handler further up the stack (checked for use after free by ASan).
TEST_F(EntryTest, FinalizeFromInsideTheHostsOwnCallToTheProduct) {
  // This manager always reports one pending alert whose form has no frame, so the host removes it
  // at once. Its RemoveAlert calls KXUA_Finalize while the host's own call into the manager is
  // still on the stack.
  class FinalizingManager final : public IUIAlertsManager {
   public:
    std::int32_t KXUA_PRODUCT_CALL GetTotalCount(std::uint32_t& count) override {
      count = 1;
      return 0;
    }
    std::int32_t KXUA_PRODUCT_CALL GetCount(const std::int32_t& list, std::uint32_t& count) override {
      // Only ListAlerts reports a pending alert, so this one alert is the only one the host
      // serves.
      count = list == ListAlerts ? 1 : 0;
      return 0;
    }
    std::int32_t KXUA_PRODUCT_CALL GetAlert(const std::int32_t&, const std::int32_t&,
                                            IUIAlertSource*& source) override {
      source = &alert;
      return 0;
    }
    std::int32_t KXUA_PRODUCT_CALL Reserved3() override { return -1; }
    std::int32_t KXUA_PRODUCT_CALL RemoveAlert(const std::int32_t&, const std::int32_t&) override {
      ++removals;
      // Finalize's return value is handed back as the result of the host's RemoveAlert call.
      return KXUA_Finalize();
    }
    std::int32_t KXUA_PRODUCT_CALL SetCallBack(IUIAlertsManagerCallBack* callback) override {
      history.push_back(callback);
      return 0;
    }
    testbed::AlertSource alert{Alert(99)};  // no frame: removed at once
    int removals = 0;
    std::vector<IUIAlertsManagerCallBack*> history;
  } finalizing;

  EXPECT_EQ(0, Run(&finalizing));
  // A single removal shows the alert was not removed again while the run tore itself down after
  // Finalize.
  EXPECT_EQ(1, finalizing.removals);
  EXPECT_EQ(0u, sim->WindowCount());
  ASSERT_EQ(2u, finalizing.history.size());
  EXPECT_EQ(nullptr, finalizing.history[1]);
  EXPECT_FALSE(sim->Deadlocked());
}

TEST_F(EntryTest, QuitEndsTheRunAndReachesTheOuterLoop) {
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  // The quit code 7 is posted at 50 ms, while a frame still keeps the run alive.
  sim->At(50, [] { platform::Get().PostQuit(7); });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(0u, sim->WindowCount());
  EXPECT_EQ(nullptr, manager.CallBack());
  platform::Message message;
  // GetMessage returns 0 for the quit message. Finding it still queued with wParam 7 shows it is
  // left for the caller's own loop.
  EXPECT_EQ(0, sim->GetMessage(message));
  EXPECT_FALSE(sim->Deadlocked()) << "WM_QUIT was swallowed";
  EXPECT_EQ(7u, message.wParam);
}

TEST_F(EntryTest, ContextWithoutTheInterfaceIsReportedAndTheRunGoesOn) {
  // The notification object is an IUnknown, but no application context.
  auto* notAContext = new testbed::ActionObject;
  notAContext->AddRef();
  // The default answer lets Initialize go on and return 0. The single question is titled "HRCHECK:
  // ", and only the reference the test took is left on the object.
  EXPECT_EQ(0, KXUA_Initialize(&manager, notAContext));
  ASSERT_EQ(1u, sim->Questions().size());
  EXPECT_EQ(L"HRCHECK: ", sim->Questions()[0].title);
  EXPECT_EQ(1u, notAContext->References());

  sim->SetAnswer(platform::Answer::Yes);  // abandons the run before it starts
  notAContext->AddRef();
  // A Yes answer makes Initialize return 1 without leaving a running host. The reference taken
  // just before the call is still the only one.
  EXPECT_EQ(1, KXUA_Initialize(&manager, notAContext));
  EXPECT_EQ(1u, notAContext->References());
  EXPECT_EQ(nullptr, RunningHost());
  notAContext->Release();
}

TEST_F(EntryTest, ManagerMissingOrDeliveringNoSingleAlertEndsTheRun) {
  EXPECT_EQ(0, Run(nullptr));
  EXPECT_FALSE(sim->Deadlocked());

  // This manager counts an alert as pending but delivers nothing when asked, so the run finds
  // nothing to show and ends. The alert is never removed.
  testbed::AlertsManager silent;
  silent.Add(ListAlerts, Alert(0));
  silent.SetDeliverNothing(true);
  EXPECT_EQ(0, Run(&silent));
  EXPECT_FALSE(sim->Deadlocked());
  EXPECT_EQ(1u, silent.Pending(ListAlerts)) << "an alert never shown must stay pending";
  EXPECT_TRUE(silent.Removals().empty());
}

TEST_F(EntryTest, AGroupedNotificationNotDeliveredIsTriedAgainAtTheNextSignal) {
  ScopedFrame paging(frames, ListNotifications, notifications_form::TfrGenericMalware, TestFrame::Paging);
  manager.AddNotification(Alert(notifications_form::TfrGenericMalware));
  manager.SetDeliverNothing(true);
  // At 500 ms the failed delivery has shown nothing and removed nothing. Delivery is then turned
  // back on and OnAlertsChanged is raised, which must show the frame by 520 ms.
  sim->At(500, [this] {
    EXPECT_EQ(nullptr, Host().CurrentFrame()) << "nothing delivered, nothing shown";
    EXPECT_TRUE(manager.Removals().empty());
    manager.SetDeliverNothing(false);
    manager.CallBack()->OnAlertsChanged();
  });
  sim->At(520, [this] {
    ASSERT_NE(nullptr, Host().CurrentFrame()) << "the run went on and the signal showed it";
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(1, TestFrame::log.created);
  EXPECT_EQ(1u, manager.Removals().size());
  // A tick count of at least 520 proves the run did not end after the failed delivery.
  EXPECT_GE(sim->TickCount(), 520u);
}

TEST_F(EntryTest, AlertsWithoutAFrameAreRemovedUnshown) {
  // None of the cases has a frame registered for its list and form type: a notification with no
  // form type, form types meant for other lists, the unknown type 99, and a campaign with type 0.
  // All five must be removed without a frame ever being created.
  struct Case {
    std::int32_t list;
    std::shared_ptr<Notification> notification;
  } cases[] = {
      {ListAlerts, std::make_shared<Notification>()},  // no FormType: -1
      {ListAlerts, Alert(notifications_form::TfrGenericMalware)},
      {ListAlerts, Alert(99)},
      {ListNotifications, Alert(alerts_form::TfrFirewallAsk)},
      {ListCampaigns, Alert(0)},  // a campaign without content
  };
  for (const Case& c : cases) manager.Add(c.list, c.notification);
  EXPECT_EQ(0, Run());
  ASSERT_EQ(std::size(cases), manager.Removals().size());
  // Served in list priority: single alerts, then notifications, then campaigns.
  const std::int32_t order[] = {1, 1, 1, 0, 2};
  for (std::size_t i = 0; i < std::size(order); ++i)
    EXPECT_EQ(order[i], manager.Removals()[i].list) << i;
  EXPECT_EQ(0, TestFrame::log.created);
}

TEST_F(EntryTest, ANotificationDroppedWhileACampaignShowsLeavesTheCampaignItsOwn) {
  // A notification without a frame arrives while a campaign is on screen: it is
  // removed unshown, and the campaign, still on screen, is still the alert that
  // its close removes.
  ScopedFrame campaign(frames, ListCampaigns, 0, TestFrame::Campaign);
  manager.Add(ListCampaigns, Alert(0));
  // At 20 ms a notification of type 99, which has no frame, arrives while the campaign is on
  // screen.
  sim->At(20, [this] { manager.AddNotification(Alert(99)); });
  sim->At(40, [this] {
    ASSERT_NE(nullptr, Host().CurrentFrame());
    EXPECT_EQ(ListCampaigns, Host().CurrentList());
    Host().CurrentFrame()->RequestClose();
  });
  sim->At(100, [] { KXUA_Finalize(); });  // should the campaign come back
  EXPECT_EQ(0, Run());
  EXPECT_EQ(1, TestFrame::log.created);
  ASSERT_EQ(2u, manager.Removals().size());
  EXPECT_EQ(ListNotifications, manager.Removals()[0].list);
  EXPECT_EQ(ListCampaigns, manager.Removals()[1].list);
  // A tick count below 100 shows the run ended on its own after the close at 40 ms, so the
  // Finalize backstop never fired.
  EXPECT_LT(sim->TickCount(), 100u);
}

TEST_F(EntryTest, FrameThatCannotBeMadeDropsItsAlert) {
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericError, TestFrame::Refused);
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericError));
  EXPECT_EQ(0, Run());
  // A refused frame still removes its alert, so the alert does not stay pending.
  EXPECT_EQ(1u, manager.Removals().size());
}

TEST_F(EntryTest, ShownFrameSizesTheWindowAndClosingRemovesItsAlert) {
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  auto notification = Alert(alerts_form::TfrGenericInformative);
  manager.Add(ListAlerts, notification);
  sim->At(20, [&] {
    const AlertFrame* shown = Host().CurrentFrame();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(1, TestFrame::log.inits);
    // The frame's init receives the very notification object that was added to the manager.
    EXPECT_EQ(notification.get(), TestFrame::log.notification);
    const sim::SimWindow* host = sim->FindWindow(Host().Handle());
    const sim::SimWindow* child = sim->FindWindow(shown->Handle());
    EXPECT_TRUE(host->visible);
    EXPECT_EQ(0x08000088u | platform::exstyle::Composited, host->exStyle);
    EXPECT_EQ(302, host->bounds.Width());
    // The child's bounds are 300 by 100 at (1, 1), and the host is 302 by 102, which is 300 + 1 +
    // 1 by 100 + 1 + 1, a one-pixel margin on each side. The Composited style is added once a
    // frame is shown.
    EXPECT_EQ(102, host->bounds.Height());
    EXPECT_EQ((platform::Rect{1, 1, 301, 101}), child->bounds);
    EXPECT_TRUE(manager.Removals().empty());
    shown->RequestClose();
  });
  EXPECT_EQ(0, Run());
  ASSERT_EQ(1u, manager.Removals().size());
  EXPECT_EQ(ListAlerts, manager.Removals()[0].list);
  EXPECT_EQ(30u, sim->TickCount()) << "closed at 20 ms, nothing left: ends 10 ms later";
}

TEST_F(EntryTest, SingleAlertReplacesAPagingFrameWhichComesBackAfterIt) {
  ScopedFrame paging(frames, ListNotifications, notifications_form::TfrGenericMalware, TestFrame::Paging);
  ScopedFrame single(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  manager.AddNotification(Alert(notifications_form::TfrGenericMalware));
  sim->At(20, [&] {
    EXPECT_EQ(ListNotifications, Host().CurrentList());
    // A further notification of the shown list refreshes the frame, no new one.
    manager.AddNotification(Alert(notifications_form::TfrGenericMalware));
  });
  sim->At(30, [&] {
    EXPECT_EQ(1, TestFrame::log.refreshes);
    EXPECT_EQ(1, TestFrame::log.created);
    // This single alert takes the screen from the paging frame at 30 ms, and the frame is created
    // a second time.
    manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  });
  sim->At(50, [&] {
    EXPECT_EQ(ListAlerts, Host().CurrentList());
    EXPECT_EQ(2, TestFrame::log.created);
    EXPECT_TRUE(manager.Removals().empty()) << "the replaced alert stays pending";
    Host().CurrentFrame()->RequestClose();
  });
  sim->At(60, [&] {
    EXPECT_EQ(ListNotifications, Host().CurrentList());
    // After the single alert closes, the paging frame is created again, which is the third
    // creation.
    EXPECT_EQ(3, TestFrame::log.created);
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  ASSERT_EQ(2u, manager.Removals().size());
  EXPECT_EQ(ListAlerts, manager.Removals()[0].list);
  EXPECT_EQ(ListNotifications, manager.Removals()[1].list);
  // The paging source removed last carried both notifications, a count of 2.
  EXPECT_EQ(2u, manager.Removals()[1].source->Count());
}

TEST_F(EntryTest, NewAlertSignalsWithinTenMillisecondsCauseOneCheck) {
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  int checksBefore = 0;
  sim->At(100, [&] {
    checksBefore = manager.TotalCountCalls();
    // Ten signals arrive at 100 ms and one more at 105 ms. No check has run by 109 ms and exactly
    // one has run by 111 ms, so the signal at 105 ms did not push back the check armed by the
    // first signal.
    for (int i = 0; i < 10; ++i) manager.CallBack()->OnNewAlert();
  });
  sim->At(105, [&] { manager.CallBack()->OnNewAlert(); });
  sim->At(109, [&] { EXPECT_EQ(checksBefore, manager.TotalCountCalls()); });
  sim->At(111, [&] {
    EXPECT_EQ(checksBefore + 1, manager.TotalCountCalls());
    KXUA_Finalize();
  });
  // Keep the run alive with an alert on screen.
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  EXPECT_EQ(0, Run());
}

TEST_F(EntryTest, PreparedActionRunsWithoutAFrame) {
  auto* actions = new testbed::ActionManager;
  auto* prepared = new testbed::ActionObject(L"Prepared");
  context->Register(progid::ActionManager, actions);
  // Both objects are registered under names in the context, so a prepared action can look them up
  // by name.
  context->Register(L"Alert.Prepared", prepared);
  // The last names no registered object: it is dropped silently.
  const std::pair<std::int32_t, const wchar_t*> alerts[] = {
      {alerts_form::PreparedAction, L"Alert.Prepared"},
      {alerts_form::PreparedAction2, L"Alert.Prepared"},
      {alerts_form::PreparedAction, L"Missing"},
  };
  for (const auto& [formType, name] : alerts) {
    auto notification = Alert(formType);
    notification->SetText(key::action, name);
    // Signal::None adds each alert without raising a signal, so the run's own first check is what
    // finds them.
    manager.Add(ListAlerts, notification, Signal::None);
  }

  EXPECT_EQ(0, Run());
  // All three alerts are removed, and the one naming "Missing" makes no request. The two others
  // each reach the action manager with an empty action, a dispatch argument and the object name
  // "Prepared".
  EXPECT_EQ(3u, manager.Removals().size());
  ASSERT_EQ(2u, actions->Requests().size());
  for (const auto& request : actions->Requests()) {
    EXPECT_EQ(L"", request.action);
    EXPECT_EQ(VT_DISPATCH, request.argument.type);
    EXPECT_EQ(L"Prepared", request.objectName);
  }
  EXPECT_EQ(0, TestFrame::log.created);
  // These release the test's own references to the objects it created with new.
  actions->Release();
  prepared->Release();
}

}  // namespace
}  // namespace kxua
