// A run inside nested message loops (the system's move loop, a question box, the
// product's own modal loops inside its calls) and re-entrant calls of the product:
// the run always ends, no frame goes while its handler runs, and a close request
// closes only the frame that asked.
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
  // The user drags the toast and holds the button down for `holdMs`.
  void HoldDrag(std::uint64_t holdMs) {
    sim->ScriptDrag({{300, 300}}, holdMs);
    sim->SendMessage(Host().Handle(), platform::msg::SysCommand, platform::syscommand::DragMove, 0);
  }

  ScopedFrame single{ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single};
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

}  // namespace
}  // namespace kxua
