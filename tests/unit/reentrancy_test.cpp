// A run inside nested message loops (the system's move loop, a question box, the
// product's own modal loops inside its calls) and re-entrant calls of the product:
// the run always ends, no frame goes while its handler runs, and a close request
// closes only the frame that asked.
#include "frames/common/alert_frame.h"
#include "model/automation_error.h"
#include "run_fixture.h"

namespace kxua {
namespace {

class ReentrancyTest : public RunTest {
 protected:
  // A single alert that expires `seconds` after the start of the run.
  std::shared_ptr<Notification> Expiring(std::int64_t seconds) {
    auto alert = Alert(alerts_form::TfrGenericInformative);
    alert->SetNumber(key::AlertExpirationDate, static_cast<std::int32_t>(sim->UnixTime() + seconds));
    return alert;
  }
  // A click of the user at the centre of the shown frame's control `name`.
  void Click(const wchar_t* name) {
    const AlertFrame* frame = Host().CurrentFrame();
    ui::Control* control = frame->Find<ui::Control>(name);
    ASSERT_TRUE(control != nullptr && control->Showing() && control->HostWindow() == frame)
        << "no " << name << " shows";
    const platform::Point origin = control->OriginInWindow();
    sim->Click(frame->Handle(), origin.x + control->Width() / 2, origin.y + control->Height() / 2);
  }
  // The user drags the toast and holds the button down for `holdMs`.
  void HoldDrag(std::uint64_t holdMs) {
    sim->ScriptDrag({{300, 300}}, holdMs);
    sim->SendMessage(Host().Handle(), platform::msg::SysCommand, platform::syscommand::DragMove, 0);
  }

  ScopedFrame single{frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single};
};

TEST_F(ReentrancyTest, TheLastAlertExpiringDuringADragEndsTheRunOnceTheDragIsOver) {
  auto alert = Expiring(7);
  manager.Add(ListAlerts, alert);
  std::uint64_t released = 0;
  sim->At(100, [&] {
    HoldDrag(18000);
    EXPECT_EQ(std::vector<std::int32_t>{ResponseNone}, alert->Responses()) << "expired during the drag";
    released = sim->TickCount();
  });
  EXPECT_EQ(0, Run());
  EXPECT_FALSE(sim->Deadlocked()) << "nothing was left to end the run";
  EXPECT_EQ(18100u, released);
  EXPECT_EQ(released, sim->TickCount()) << "the run ended as the drag did";
  EXPECT_EQ(1u, manager.Removals().size());
  EXPECT_EQ(0u, sim->WindowCount());
}

TEST_F(ReentrancyTest, AFrameClosedInsideANestedLoopOfItsOwnHandlerGoesOnceTheHandlerHasReturned) {
  // The user presses the programmed task's button; while the press is still being
  // handled, inside a nested loop, the alert expires and is removed. The frame's
  // handler goes on after the loop: the frame must still be there, cut off.
  struct Case {
    const char* name;
    bool questionBox;  // else the product's own modal loop inside the action
  } cases[] = {{"the product's modal loop inside its action", false},
               {"a question box about an action manager without its interface", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* actions = new testbed::ActionManager;
    auto* notAnActionManager = new testbed::ActionObject;
    auto* report = new testbed::ActionObject(L"Report");
    context->Register(progid::ActionManager, c.questionBox ? static_cast<IDispatch*>(notAnActionManager) : actions);
    context->Register(L"Demo.Report", report);
    sim->SetQuestionTime(c.questionBox ? 10000 : 0);
    actions->RunInsideNextAction([&] { sim->RunFor(10000); });

    auto alert = Expiring(7);
    alert->SetNumber(key::FormType, alerts_form::TfrProgrammedForm);
    alert->SetText(key::ButtonAction, L"Demo.Report");
    manager.Add(ListAlerts, alert);
    const std::size_t removals = manager.Removals().size();
    const std::uint64_t start = sim->TickCount();
    platform::WindowHandle window = 0;
    sim->At(100, [&] {
      window = Host().CurrentFrame()->Handle();
      Click(L"ButtonAction");
    });
    sim->At(7100, [&] {
      ASSERT_NE(0u, window);
      EXPECT_EQ(nullptr, Host().CurrentFrame()) << "the alert expired";
      ASSERT_TRUE(sim->IsWindow(window)) << "freed while its handler still runs";
      EXPECT_FALSE(sim->FindWindow(window)->visible);
    });
    EXPECT_EQ(0, Run());
    EXPECT_FALSE(sim->Deadlocked());
    EXPECT_EQ(10100u, sim->TickCount() - start) << "ended once the handler returned";
    EXPECT_EQ(removals + 1, manager.Removals().size()) << "the late close request removed nothing";
    EXPECT_EQ(std::vector<std::int32_t>{ResponseNone}, alert->Responses());
    EXPECT_EQ(0u, sim->WindowCount());
    for (testbed::ActionObject* object : {notAnActionManager, report}) object->Release();
    actions->Release();
  }
}

TEST_F(ReentrancyTest, ACloseRequestFromAReplacedFrameClosesNothing) {
  ScopedFrame paging(frames, ListNotifications, notifications_form::TfrGenericMalware, TestFrame::Paging);
  manager.AddNotification(Alert(notifications_form::TfrGenericMalware));
  sim->At(20, [&] {
    const AlertFrame* detections = Host().CurrentFrame();
    ASSERT_EQ(ListNotifications, Host().CurrentList());
    // The product's signal is queued just before the frame's request: the single
    // alert replaces the frame before the request is served.
    manager.Add(ListAlerts, Expiring(60), Signal::AlertsChanged);
    detections->RequestClose();
  });
  sim->At(40, [&] {
    EXPECT_TRUE(manager.Removals().empty()) << "the stale request closed the single alert";
    ASSERT_EQ(ListAlerts, Host().CurrentList());
    Host().CurrentFrame()->RequestClose();
  });
  sim->At(60, [&] {
    ASSERT_EQ(ListNotifications, Host().CurrentList()) << "the replaced alert comes back";
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  ASSERT_EQ(2u, manager.Removals().size());
  EXPECT_EQ(ListAlerts, manager.Removals()[0].list);
  EXPECT_EQ(ListNotifications, manager.Removals()[1].list);
}

TEST_F(ReentrancyTest, ACheckServedInsideTheProductsRemovalWaitsForTheRemovalToFinish) {
  // The product signals a new single alert from inside RemoveAlert and runs a
  // modal loop there: the check must not run in the middle of the removal, where
  // it would show the alert and then see it as not shown yet.
  ScopedFrame paging(frames, ListNotifications, notifications_form::TfrGenericMalware, TestFrame::Paging);
  manager.AddNotification(Alert(notifications_form::TfrGenericMalware));
  sim->At(20, [&] {
    manager.Add(ListAlerts, Expiring(60), Signal::None);
    manager.RunInsideNext(testbed::AlertsManager::Operation::RemoveAlert, [&] {
      manager.CallBack()->OnAlertsChanged();
      sim->RunFor(500);
      EXPECT_EQ(1, TestFrame::log.created) << "a check ran inside the removal";
    });
    Host().CurrentFrame()->RequestClose();
  });
  sim->At(600, [&] {
    EXPECT_EQ(2, TestFrame::log.created) << "the single alert was made once";
    ASSERT_EQ(ListAlerts, Host().CurrentList());
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(2, TestFrame::log.created);
  ASSERT_EQ(2u, manager.Removals().size());
  EXPECT_EQ(ListNotifications, manager.Removals()[0].list);
  EXPECT_EQ(ListAlerts, manager.Removals()[1].list);
}

TEST_F(ReentrancyTest, FinalizeInsideACheckStopsIt) {
  // The product finalizes from inside the first check's count: nothing is shown,
  // raised, answered or removed after that.
  auto alert = Alert(alerts_form::TfrGenericInformative);
  manager.Add(ListAlerts, alert);
  manager.RunInsideNext(testbed::AlertsManager::Operation::GetTotalCount, [] { KXUA_Finalize(); });
  EXPECT_EQ(0, Run());
  EXPECT_FALSE(sim->Deadlocked());
  EXPECT_TRUE(sim->AccessibleEvents().empty()) << "the window showed";
  EXPECT_EQ(0, TestFrame::log.created);
  EXPECT_TRUE(manager.Removals().empty());
  EXPECT_TRUE(alert->Responses().empty());
  EXPECT_EQ(0u, sim->WindowCount());
}

TEST_F(ReentrancyTest, FinalizeInsideANestedLoopLeavesTheAlertAsItIs) {
  // Finalized while the user drags the toast, or while the product runs a modal
  // loop inside the programmed task's action; the alert's expiry falls inside the
  // loop that goes on: it must not answer or remove it.
  struct Case {
    const char* name;
    bool drag;
  } cases[] = {{"a drag", true}, {"the product's modal loop", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* actions = new testbed::ActionManager;
    auto* report = new testbed::ActionObject(L"Report");
    context->Register(progid::ActionManager, actions);
    context->Register(L"Demo.Report", report);
    actions->RunInsideNextAction([&] {
      KXUA_Finalize();
      sim->RunFor(10000);
    });
    auto alert = Expiring(7);
    if (!c.drag) {
      alert->SetNumber(key::FormType, alerts_form::TfrProgrammedForm);
      alert->SetText(key::ButtonAction, L"Demo.Report");
    }
    manager.Add(ListAlerts, alert);
    const std::size_t removals = manager.Removals().size();
    const std::uint64_t start = sim->TickCount();
    sim->At(100, [&] {
      if (!c.drag) return Click(L"ButtonAction");
      sim->At(1000, [] { KXUA_Finalize(); });
      HoldDrag(10000);
    });
    EXPECT_EQ(0, Run());
    EXPECT_FALSE(sim->Deadlocked());
    EXPECT_EQ(10100u, sim->TickCount() - start);
    EXPECT_EQ(removals, manager.Removals().size());
    EXPECT_TRUE(alert->Responses().empty());
    EXPECT_EQ(1u, manager.Pending(ListAlerts));
    EXPECT_EQ(0u, sim->WindowCount());
    manager.RemoveAlert(ListAlerts, 0);  // the next case starts afresh
    report->Release();
    actions->Release();
  }
}

TEST_F(ReentrancyTest, TheGameModeRulesNeverAskTheUser) {
  // A configuration object without its interface: the rules take their defaults
  // silently, even where every failure report would be answered "Yes".
  auto* notAConfig = new testbed::ActionObject;
  context->Register(progid::Config, notAConfig);
  sim->SetAnswer(platform::Answer::Yes);
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  sim->At(20, [this] {
    ASSERT_NE(nullptr, Host().CurrentFrame());
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  EXPECT_FALSE(sim->Deadlocked());
  EXPECT_TRUE(sim->Questions().empty());
  EXPECT_EQ(1, TestFrame::log.created);
  EXPECT_EQ(1u, manager.Removals().size());
  notAConfig->Release();
}

TEST_F(ReentrancyTest, ACheckThatFailsDropsTheAlertItWasTakingAndTheRunGoesOn) {
  // A frame that fails as it is made: the user abandoned a failure report, or the
  // frame broke. Its alert is dropped unshown and the next one is taken.
  const FrameFactory failing = [](const FrameInput&) -> std::unique_ptr<AlertFrame> {
    throw AutomationError(E_NOINTERFACE, L"abandoned");
  };
  ScopedFrame failingSingle(frames, ListAlerts, alerts_form::TfrGenericError, failing);
  ScopedFrame failingDetections(frames, ListNotifications, notifications_form::TfrGenericMalware, failing);
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericError));
  manager.AddNotification(Alert(notifications_form::TfrGenericMalware));
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative), Signal::None);
  sim->At(20, [this] {
    ASSERT_NE(nullptr, Host().CurrentFrame()) << "the next alert is shown";
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  EXPECT_FALSE(sim->Deadlocked());
  EXPECT_EQ(1, TestFrame::log.created);
  ASSERT_EQ(3u, manager.Removals().size());
  EXPECT_EQ(ListAlerts, manager.Removals()[0].list);
  EXPECT_EQ(ListAlerts, manager.Removals()[1].list);
  EXPECT_EQ(ListNotifications, manager.Removals()[2].list);
}

TEST_F(ReentrancyTest, AWaitForThePropertiesDialogEndsWhenItsAlertGoes) {
  // The user asks for the file's properties; no dialog comes, and the alert
  // expires during the wait: the wait ends at its next look, not 5 s after it began,
  // so the run can end.
  auto* actions = new testbed::ActionManager;
  auto* extended = new testbed::ActionObject(L"Extended");
  context->Register(progid::ActionManager, actions);
  context->Register(progid::ExtendedAction, extended);
  auto alert = Expiring(7);
  alert->SetNumber(key::FormType, alerts_form::TTUntrustedFile);
  alert->SetText(key::Path, L"C:\\Users\\Public\\tool.exe");
  manager.Add(ListAlerts, alert);
  sim->At(5000, [&] { Click(L"imgInfo"); });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(1u, actions->Requests().size()) << "the properties were asked for";
  EXPECT_EQ(std::vector<std::int32_t>{ResponseNone}, alert->Responses());
  EXPECT_LE(sim->TickCount(), 7040u) << "the wait went on after its alert was gone";
  extended->Release();
  actions->Release();
}

}  // namespace
}  // namespace kxua
