// Where the toast goes: the work area, the bottom-right corner, and the guard that
// keeps it there or snaps it while the user drags.
#include <gtest/gtest.h>

#include <climits>

#include "host/placement.h"
#include "run_fixture.h"

namespace kxua {
namespace {

using platform::Rect;

// Each case gives a taskbar rectangle and the work area expected on a 1920 x 1080 screen. A
// taskbar shrinks the area only when it covers a whole side. The "not spanning a side" bar is 700
// pixels wide, so the full screen stays. The auto-hidden bar at 1078..1118 takes off only the 2
// rows it shows, so the bottom is 1078. A bar wholly off the screen, or no taskbar, changes
// nothing.
TEST(Placement, WorkAreaTakesOffATaskbarThatSpansASide) {
  const platform::Size screen{1920, 1080};
  struct Case {
    const char* name;
    std::optional<Rect> taskbar;
    Rect area;
  } cases[] = {
      {"bottom", Rect{0, 1040, 1920, 1080}, {0, 0, 1920, 1040}},
      {"top", Rect{0, 0, 1920, 30}, {0, 30, 1920, 1080}},
      {"left", Rect{0, 0, 60, 1080}, {60, 0, 1920, 1080}},
      {"right", Rect{1860, 0, 1920, 1080}, {0, 0, 1860, 1080}},
      {"auto-hidden, 2 pixels showing", Rect{0, 1078, 1920, 1118}, {0, 0, 1920, 1078}},
      {"not spanning a side", Rect{100, 1040, 800, 1080}, {0, 0, 1920, 1080}},
      {"off the screen", Rect{0, 2000, 1920, 2040}, {0, 0, 1920, 1080}},
      {"no taskbar: the whole screen", std::nullopt, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.area, WorkArea(screen, c.taskbar)) << c.name;
}

TEST(Placement, ToastSitsFivePixelsInsideTheBottomRightCorner) {
  // Worked: in the area 0,0,1920,1040 a 266 x 130 toast ends 5 pixels in, at right 1915 and bottom
  // 1035. So its left is 1915 - 266 = 1649 and its top is 1035 - 130 = 905. The second call, with
  // the area starting at x 60, shows that only the right and bottom edges count.
  EXPECT_EQ((Rect{1649, 905, 1915, 1035}), PlaceToast({0, 0, 1920, 1040}, {266, 130}));
  // Taskbar at the left or top: 5 pixels from the screen's right and bottom edges.
  EXPECT_EQ((Rect{1649, 945, 1915, 1075}), PlaceToast({60, 0, 1920, 1080}, {266, 130}));
}

// GuardPosition rewrites x and y in place and returns true only when it pulled the toast back to
// the 5-pixel margin. Outside a drag, a position past the margin goes back to it. With NoMove the
// bottom stays at 1035, so a 200-high toast gets top 835. A campaign is not touched. While moving,
// edges close to the work area snap onto the area itself: x 10 goes to 0, x 16 stays, and 1660,905
// becomes 1654,910 so right and bottom meet 1920 and 1040. These snaps return false, and a drag
// past the bottom is kept.
TEST(Placement, GuardKeepsTheMarginUnlessTheUserDragsOrACampaignShows) {
  const Rect area{0, 0, 1920, 1040};
  // Right 1915 and bottom 1035: the margin position PlaceToast gives a 266 x 130 toast in this
  // area.
  const Rect current{1649, 905, 1915, 1035};  // 266 x 130
  struct Case {
    const char* name;
    platform::WindowPos proposed;
    bool moving, campaign;
    int x, y;
    bool corrected;
  } cases[] = {
      {"system pushes it down", {0, 0, 1649, 1000, 266, 130, 0}, false, false, 1649, 905, true},
      {"grows taller in place", {0, 0, 0, 0, 266, 200, platform::swp::NoMove}, false, false, 1649, 835, true},
      {"inside the margin stays", {0, 0, 100, 100, 266, 130, 0}, false, false, 100, 100, false},
      {"exactly at the margin stays", {0, 0, 1649, 905, 266, 130, 0}, false, false, 1649, 905, false},
      {"campaign is left alone", {0, 0, 1800, 1000, 266, 130, 0}, false, true, 1800, 1000, false},
      {"drag near the left snaps", {0, 0, 10, 400, 266, 130, 0}, true, false, 0, 400, false},
      {"drag 16 away does not snap", {0, 0, 16, 400, 266, 130, 0}, true, false, 16, 400, false},
      {"drag near the bottom right", {0, 0, 1660, 905, 266, 130, 0}, true, false, 1654, 910, false},
      {"drag past the bottom is allowed", {0, 0, 500, 1000, 266, 130, 0}, true, false, 500, 1000, false},
  };
  for (const Case& c : cases) {
    // A copy, since GuardPosition edits the position it is handed and the case table is const.
    platform::WindowPos pos = c.proposed;
    EXPECT_EQ(c.corrected, GuardPosition(pos, current, area, c.moving, c.campaign)) << c.name;
    EXPECT_EQ(c.x, pos.x) << c.name;
    EXPECT_EQ(c.y, pos.y) << c.name;
  }
}

// A toast already inside the area stays, even when it is snapped flush at 1654,910. Overflow on
// the right or bottom returns it to the 5-pixel margin: x 1700 becomes 1920 - 5 - 266 = 1649, and
// y 1000 becomes 905. Overflow on the left or top moves it only onto the edge at 0. A toast wider
// than the area keeps its width, with its left edge on 0.
TEST(Placement, AMoveEndsWithTheToastInsideTheWorkArea) {
  const Rect area{0, 0, 1920, 1040};
  const auto at = [](int left, int top) { return Rect{left, top, left + 266, top + 130}; };
  struct Case {
    const char* name;
    Rect moved, settled;
  } cases[] = {
      {"inside stays", at(300, 500), at(300, 500)},
      {"snapped to the right and bottom edges stays", at(1654, 910), at(1654, 910)},
      {"past the right: back to the margin", at(1700, 500), at(1649, 500)},
      {"past the bottom: back to the margin", at(500, 1000), at(500, 905)},
      {"past the left: onto the edge", at(-100, 500), at(0, 500)},
      {"past the top: onto the edge", at(500, -1), at(500, 0)},
      {"far off the bottom left", at(-32768, 32767), at(0, 905)},
      {"far off the top right", at(32767, -32768), at(1649, 0)},
      {"wider than the area: the left edge", Rect{-50, 0, 2000, 130}, Rect{0, 0, 2050, 130}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.settled, SettleAfterMove(c.moved, area)) << c.name;
  // With an empty work area the rectangle comes back unchanged, even at x -5000.
  EXPECT_EQ(at(-5000, 500), SettleAfterMove(at(-5000, 500), Rect{})) << "no work area";
}

// For INT_MAX - 100 and INT_MAX, adding the 266 width would exceed int. Even so, the guard finds
// such a toast past the margin and brings it to 1649,905. During a drag none of these values is
// near an edge, so none snaps.
TEST(Placement, TheGuardTakesAnyCoordinateWithoutOverflow) {
  const Rect area{0, 0, 1920, 1040};
  const Rect current{1649, 905, 1915, 1035};
  for (int coordinate : {INT_MIN, INT_MIN + 1, INT_MAX - 100, INT_MAX}) {
    platform::WindowPos moving{0, 0, coordinate, coordinate, 266, 130, 0};
    EXPECT_FALSE(GuardPosition(moving, current, area, true, false));
    EXPECT_EQ(coordinate, moving.x) << "far from every edge: no snap";
    platform::WindowPos system{0, 0, coordinate, coordinate, 266, 130, 0};
    // Only the positive extremes lie past the right and bottom margin; the negative ones are left
    // where they are outside a drag.
    const bool past = coordinate > 0;
    EXPECT_EQ(past, GuardPosition(system, current, area, false, false)) << coordinate;
    EXPECT_EQ(past ? 1649 : coordinate, system.x) << coordinate;
    EXPECT_EQ(past ? 905 : coordinate, system.y) << coordinate;
  }
}

// On the simulation: the user drags the toast (302 x 102 here) through the system's
// move loop to each side of the screen and far beyond; it ends inside the work area.
class DragTest : public RunTest {
 protected:
  ScopedFrame frame{frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single};
};

// Each case sets the taskbar, scripts a drag path and gives the expected top-left of the 302 x 102
// toast. Worked: past the right, 1920 - 5 - 302 = 1613. Past the bottom, above a 40-pixel taskbar,
// 1040 - 5 - 102 = 933. With no taskbar, 1080 - 5 - 102 = 973. A drop at 1610 ends 8 pixels from
// the right edge and snaps flush to 1920 - 302 = 1618. "Out and back in" shows that only the
// path's last point decides.
TEST_F(DragTest, ADraggedToastEndsInsideTheWorkArea) {
  // A billion, far outside the 16-bit range that -32768 and 32767 reach in the other cases.
  constexpr int kFar = 1000000000;
  struct Case {
    const char* name;
    std::optional<Rect> taskbar;
    std::vector<std::pair<int, int>> path;
    int left, top;
  } cases[] = {
      {"inside: where dropped", Rect{0, 1040, 1920, 1080}, {{300, 500}}, 300, 500},
      {"near the left edge: snapped", Rect{0, 1040, 1920, 1080}, {{10, 500}}, 0, 500},
      {"snapped to the right edge stays", Rect{0, 1040, 1920, 1080}, {{1610, 500}}, 1618, 500},
      {"left", Rect{0, 1040, 1920, 1080}, {{-32768, 500}}, 0, 500},
      {"right", Rect{0, 1040, 1920, 1080}, {{32767, 500}}, 1613, 500},
      {"top", Rect{0, 1040, 1920, 1080}, {{600, -32768}}, 600, 0},
      {"bottom", Rect{0, 1040, 1920, 1080}, {{600, 32767}}, 600, 933},
      {"partly past the bottom", Rect{0, 1040, 1920, 1080}, {{600, 1000}}, 600, 933},
      {"top left", Rect{0, 1040, 1920, 1080}, {{-32768, -32768}}, 0, 0},
      {"bottom right", Rect{0, 1040, 1920, 1080}, {{32767, 32767}}, 1613, 933},
      {"bottom left, beyond 16 bits", Rect{0, 1040, 1920, 1080}, {{-kFar, kFar}}, 0, 933},
      {"top right, beyond 16 bits", Rect{0, 1040, 1920, 1080}, {{kFar, -kFar}}, 1613, 0},
      {"out and back in", Rect{0, 1040, 1920, 1080}, {{-32768, 500}, {400, 300}}, 400, 300},
      {"taskbar on the left", Rect{0, 0, 60, 1080}, {{-32768, -32768}}, 60, 0},
      {"taskbar on top", Rect{0, 0, 1920, 30}, {{32767, -32768}}, 1613, 30},
      {"no taskbar", std::nullopt, {{32767, 32767}}, 1613, 973},
  };
  for (const Case& c : cases) {
    sim->SetTaskbar(c.taskbar);
    manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
    sim->At(20, [&] {
      sim->ScriptDrag(c.path);
      // SendMessage returns only after the move loop has played the scripted path, so the bounds
      // read next are where the drag left the window.
      sim->SendMessage(Host().Handle(), platform::msg::SysCommand, platform::syscommand::DragMove, 0);
      const Rect bounds = sim->FindWindow(Host().Handle())->bounds;
      EXPECT_EQ(c.left, bounds.left) << c.name;
      EXPECT_EQ(c.top, bounds.top) << c.name;
      // The move may change only the position, never the width.
      EXPECT_EQ(302, bounds.Width()) << c.name;
      // Finalizing ends the run, so Run below returns for this case.
      KXUA_Finalize();
    });
    EXPECT_EQ(0, Run()) << c.name;  // the alert stays pending: each run shows the first
  }
}

}  // namespace
}  // namespace kxua
