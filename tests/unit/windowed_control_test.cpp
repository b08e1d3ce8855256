// Frames and forms on the simulation: the mouse routed to windowless controls
// (enter, leave, down, click, cursor, hints), painting into the display list and
// repainting only what changed, the layout's timers, a form's transparency, and the
// keyboard's focus among the controls' actions.
#include <gtest/gtest.h>

#include <functional>

#include "tests/unit/ui_test_support.h"
#include "ui/form.h"
#include "ui/html_label.h"
#include "ui/kxua_button_lux_ex.h"
#include "ui/button_face.h"
#include "ui/panel.h"
#include "ui/timer_component.h"

namespace kxua {
namespace {

using platform::Rect;
using test::Get;

class MouseRoutingTest : public ::testing::Test {
 protected:
  MouseRoutingTest() {
    frame_.SetBounds(0, 0, 200, 100);
    panel_->SetParent(&frame_);
    panel_->SetBounds(0, 0, 200, 50);
    button_->SetParent(panel_);
    button_->SetBounds(10, 10, 40, 20);
    off_->SetParent(panel_);
    off_->SetBounds(100, 10, 40, 20);
    off_->SetEnabled(false);
    // The down entry also records the point in the receiving control's own coordinates: a press at
    // 15,15 on the button placed at 10,10 is logged as 5,5, while the panel sits at the frame's
    // origin and so keeps the frame's numbers.
    for (ui::Control* c : {static_cast<ui::Control*>(panel_), static_cast<ui::Control*>(button_),
                           static_cast<ui::Control*>(off_)}) {
      const std::wstring name = c == panel_ ? L"panel" : c == button_ ? L"button" : L"off";
      c->OnMouseEnter = [this, name](const ui::Event&) { seen_.push_back(L"enter " + name); };
      c->OnMouseLeave = [this, name](const ui::Event&) { seen_.push_back(L"leave " + name); };
      c->OnMouseDown = [this, name](const ui::Event& e) {
        seen_.push_back(L"down " + name + L" " + std::to_wstring(e.point.x) + L"," + std::to_wstring(e.point.y));
      };
      c->OnClick = [this, name](const ui::Event&) { seen_.push_back(L"click " + name); };
    }
    // The frame is shown before any test runs, so the simulation has a visible window to route
    // mouse messages to and to paint.
    sim_->Show(frame_.Handle());
  }

  // Returns everything recorded so far and leaves the log empty, so each expectation sees only the
  // events since the previous Take.
  std::vector<std::wstring> Take() { return std::exchange(seen_, {}); }

  // Declared first, so it is built before the frame and its controls and, members being destroyed
  // in reverse order, outlives them.
  sim::ScopedSimPlatform sim_;
  test::LayoutFrame frame_{L"TFrame", 0};
  // The fixture keeps raw pointers and never deletes these controls; the frame is passed to them
  // as owner, and each is also given a parent in the constructor.
  ui::Panel* panel_ = new ui::Panel(&frame_);
  ui::KXUAButtonLuxEx* button_ = new ui::KXUAButtonLuxEx(&frame_);
  ui::KXUAButtonLuxEx* off_ = new ui::KXUAButtonLuxEx(&frame_);
  std::vector<std::wstring> seen_;
};

using Seen = std::vector<std::wstring>;

// The panel covers 0..200 by 0..50 and the button 10..50 by 10..30, so 5,5 hits only the panel and
// 15,15 the button inside it. At 5,70 only the frame is under the mouse, and the frame has no
// handlers to log.
TEST_F(MouseRoutingTest, EnterAndLeaveFollowTheDeepestControl) {
  const auto window = frame_.Handle();
  sim_->MouseMove(window, 5, 5);
  EXPECT_EQ(Take(), (Seen{L"enter panel"}));
  sim_->MouseMove(window, 15, 15);
  EXPECT_EQ(Take(), (Seen{L"leave panel", L"enter button"}));
  EXPECT_EQ(sim_->CurrentCursor(), platform::Cursor::Hand);
  EXPECT_EQ(button_->Face(), ui::ButtonFace::Over);
  sim_->MouseMove(window, 16, 16);
  EXPECT_EQ(Take(), Seen{}) << "moving within a control is no news";
  sim_->MouseMove(window, 5, 70);
  EXPECT_EQ(Take(), (Seen{L"leave button"})) << "the frame itself has no handler here";
  EXPECT_EQ(sim_->CurrentCursor(), platform::Cursor::Arrow);
  sim_->MouseMove(window, 15, 15);
  // A move with no window means the mouse has left the frame, so the hovered control is cleared
  // and gets its leave.
  sim_->MouseMove(0, 0, 0);  // off the window
  EXPECT_EQ(Take(), (Seen{L"enter button", L"leave button"}));
  EXPECT_EQ(frame_.Hovered(), nullptr);
}

// The second half presses on the button and releases at 70,15, between the two buttons on the
// panel, so no click is logged. The window holds the capture from the press until the release.
TEST_F(MouseRoutingTest, ClickIsPressAndReleaseOnTheSameControl) {
  const auto window = frame_.Handle();
  sim_->Click(window, 15, 15);
  EXPECT_EQ(Take(), (Seen{L"enter button", L"down button 5,5", L"click button"}));

  sim_->MouseDown(window, 15, 15);
  EXPECT_EQ(button_->Face(), ui::ButtonFace::Clicked);
  EXPECT_EQ(sim_->Captured(), window);
  sim_->MouseMove(window, 70, 15);
  sim_->MouseUp(window, 70, 15);
  EXPECT_EQ(Take(), (Seen{L"down button 5,5", L"leave button", L"enter panel"}))
      << "released elsewhere: no click; the button keeps the mouse until then";
  EXPECT_EQ(sim_->Captured(), 0u);
}

// The logging down handler is replaced here, so no "down button" entry appears. Once capture is
// dropped, the move to 5,5 is treated as an ordinary move, and the release back over the button
// produces neither a click nor an enter.
TEST_F(MouseRoutingTest, LosingTheMouseEndsThePress) {
  const auto window = frame_.Handle();
  button_->OnMouseDown = [this](const ui::Event&) {
    // What a drag does: give the mouse to the system's move loop.
    sim_->ReleaseCapture();
  };
  sim_->MouseMove(window, 15, 15);
  sim_->MouseDown(window, 15, 15);
  sim_->MouseMove(window, 5, 5);
  sim_->MouseUp(window, 15, 15);
  EXPECT_EQ(Take(), (Seen{L"enter button", L"leave button", L"enter panel"}))
      << "the mouse moves freely again and the release clicks nothing";
}

// 110,15 falls inside the disabled button at 100..140, so the panel under it takes the enter, down
// and click. The panel's coordinates equal the frame's.
TEST_F(MouseRoutingTest, DisabledControlsLeaveTheMouseToTheirParent) {
  sim_->Click(frame_.Handle(), 110, 15);
  EXPECT_EQ(Take(), (Seen{L"enter panel", L"down panel 110,15", L"click panel"}));
  EXPECT_EQ(off_->Face(), ui::ButtonFace::Disabled);
}

// The hint stays hidden one millisecond before the pause ends and appears at its end. It follows a
// text change while shown, goes when the mouse moves to a control without a hint, and a press
// during the pause stops it from appearing at all.
TEST_F(MouseRoutingTest, HintsAppearAfterThePauseAndGoWithTheMouse) {
  button_->SetHint(L"Allow the program");
  button_->SetShowHint(true);
  const auto window = frame_.Handle();
  sim_->MouseMove(window, 15, 15);
  sim_->RunFor(ui::WindowedControl::kHintPauseMs - 1);
  EXPECT_EQ(frame_.ShownHint(), L"");
  sim_->RunFor(1);
  EXPECT_EQ(frame_.ShownHint(), L"Allow the program");

  button_->SetHint(L"Changed while shown");
  EXPECT_EQ(frame_.ShownHint(), L"Changed while shown");
  sim_->MouseMove(window, 5, 5);
  EXPECT_EQ(frame_.ShownHint(), L"") << "the panel has no hint";

  sim_->MouseMove(window, 15, 15);
  sim_->MouseDown(window, 15, 15);
  sim_->RunFor(ui::WindowedControl::kHintPauseMs);
  EXPECT_EQ(frame_.ShownHint(), L"") << "a press cancels the hint";
}

// The display list is checked in order: a fill of the whole 200 by 100 frame, then the panel's
// fill in its own colour, then the caption clipped to the button's bounds (left 10 plus width 40
// gives right 50).
TEST_F(MouseRoutingTest, PaintsTheTreeDoubleBufferedInOrder) {
  panel_->SetColor(0x00112233);
  button_->SetCaption(L"Go");
  sim_->PaintPending();
  const auto& list = sim_->DisplayList(frame_.Handle());
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[0].kind, sim::DisplayItem::Kind::Fill);
  EXPECT_EQ(list[0].rect, (Rect{0, 0, 200, 100})) << "the frame first, all of it";
  EXPECT_EQ(list[1].rect, (Rect{0, 0, 200, 50}));
  EXPECT_EQ(list[1].color, 0x00112233u);
  const sim::DisplayItem* caption = test::FindText(list, L"Go");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->clip, (Rect{10, 10, 50, 30}));

  panel_->SetVisible(false);
  sim_->PaintPending();
  EXPECT_EQ(test::FindText(sim_->DisplayList(frame_.Handle()), L"Go"), nullptr)
      << "nothing of a hidden panel";
}

// The cases run one after another, each followed by a paint, so every invalid area comes from that
// change alone. Moving the button from left 10 to 60 with width 40 invalidates the union of its
// old 10..50 and new 60..100, that is 10..100.
TEST_F(MouseRoutingTest, AChangeRepaintsOnlyWhereTheControlIsAndWas) {
  const sim::SimWindow& window = *sim_->FindWindow(frame_.Handle());
  sim_->PaintPending();
  ASSERT_FALSE(window.invalid);
  struct Case {
    const char* change;
    std::function<void()> make;
    Rect repainted;  // in the frame's client area; the panel sits at (0, 0)
  } cases[] = {
      {"caption", [&] { button_->SetCaption(L"Go"); }, {10, 10, 50, 30}},
      {"enabled", [&] { off_->SetEnabled(true); }, {100, 10, 140, 30}},
      {"moved", [&] { button_->SetLeft(60); }, {10, 10, 100, 30}},
      {"hidden", [&] { off_->SetVisible(false); }, {100, 10, 140, 30}},
      {"colour of a container", [&] { panel_->SetColor(0x00112233); }, {0, 0, 200, 50}},
      {"the frame itself", [&] { frame_.SetColor(0x00445566); }, {0, 0, 200, 100}},
  };
  for (const Case& c : cases) {
    c.make();
    EXPECT_TRUE(window.invalid) << c.change;
    EXPECT_EQ(window.invalidArea, c.repainted) << c.change;
    sim_->PaintPending();
  }
  // A control inside a hidden one shows nothing, so nothing is repainted for it.
  panel_->SetVisible(false);
  sim_->PaintPending();
  button_->SetCaption(L"Stop");
  EXPECT_FALSE(window.invalid);
}

// invalidations counts the requests sent to the system. The three captions make one request, and
// enabling the other button makes a second. The pending area grows to their union, 10..140, so a
// later change inside it needs no new request until a paint clears it.
TEST_F(MouseRoutingTest, ManyChangesAskTheSystemOnceUntilThePaint) {
  // A layout being built changes its controls many times; what already waits for
  // the paint is not asked for again, and after the paint it is.
  const sim::SimWindow& window = *sim_->FindWindow(frame_.Handle());
  sim_->PaintPending();
  const int before = window.invalidations;
  for (const wchar_t* caption : {L"Go", L"Go on", L"Go"}) button_->SetCaption(caption);
  off_->SetEnabled(true);
  EXPECT_EQ(window.invalidations, before + 2) << "the button once, then the other one";
  EXPECT_EQ(window.invalidArea, (Rect{10, 10, 140, 30}));
  button_->SetCaption(L"Stop");
  EXPECT_EQ(window.invalidations, before + 2) << "inside what waits already";
  sim_->PaintPending();
  button_->SetCaption(L"Go");
  EXPECT_EQ(window.invalidations, before + 3) << "asked again after the paint";
  EXPECT_EQ(window.invalidArea, (Rect{10, 10, 50, 30}));
}

// The sample layout's timer has a 100 ms interval, so 250 ms gives ticks at 100 and 200. At 290 it
// is disabled and enabled again, which starts a new interval; the next tick is therefore at 390,
// not 300, as the 99 and then 1 ms steps show.
TEST(LayoutTimers, RunTheirHandlerWhileEnabled) {
  sim::ScopedSimPlatform sim;
  test::HandlerLog log;
  auto frame = test::LoadSample("sample_toast.layout.json", log);
  auto& timer = Get<ui::TimerComponent>(*frame, L"TimerClose");
  EXPECT_FALSE(timer.Enabled()) << "created stopped";
  EXPECT_EQ(timer.Interval(), 100u);
  timer.SetEnabled(true);
  sim->RunFor(250);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"TimerCloseTimer", "TimerCloseTimer"}));
  sim->RunFor(40);
  timer.SetEnabled(false);
  timer.SetEnabled(true);  // starts the interval afresh
  sim->RunFor(99);
  EXPECT_EQ(log.calls.size(), 2u);
  sim->RunFor(1);
  EXPECT_EQ(log.calls.size(), 3u);
}

// Setting the value alone changes nothing in the window. Turning blending on applies the stored
// 127 together with the layered style, and turning it off removes both.
TEST(FormAlpha, BlendsTheWholeWindow) {
  sim::ScopedSimPlatform sim;
  ui::Form form(nullptr, platform::exstyle::TopMost);
  form.SetClientSize(264, 52);
  const sim::SimWindow* window = sim->FindWindow(form.Handle());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->visible) << "forms start hidden";
  EXPECT_EQ(window->bounds, (Rect{0, 0, 264, 52}));
  form.SetAlphaBlendValue(127);
  EXPECT_FALSE(window->alphaEnabled) << "the value waits for blending to be on";
  form.SetAlphaBlend(true);
  EXPECT_TRUE(window->alphaEnabled);
  EXPECT_EQ(window->alpha, 127);
  EXPECT_NE(window->exStyle & platform::exstyle::Layered, 0u);
  form.SetAlphaBlend(false);
  EXPECT_FALSE(window->alphaEnabled);
  EXPECT_EQ(window->exStyle & platform::exstyle::Layered, 0u);
}

// The actions a window offers the keyboard and screen readers: one per named,
// showing control with a click handler and one per link of an HTML label, in the
// order of the tree; Tab skips the disabled ones and goes round; Enter presses the
// focused one as a click would; a control that hides takes the focus with it.
class KeyboardFocusTest : public ::testing::Test {
 protected:
  // Four buttons sit in a row at lefts 10, 70, 130 and 190: OK enabled, Off disabled, one with an
  // empty caption, and Gone hidden. Below them is a label holding two links, with anchors x and y.
  // These cover each case that decides whether a control counts as an action.
  KeyboardFocusTest() {
    frame_.SetBounds(0, 0, 300, 100);
    const auto button = [this](const wchar_t* caption, int left) {
      auto* b = new ui::KXUAButtonLuxEx(&frame_);
      b->SetParent(&frame_);
      b->SetBounds(left, 10, 50, 20);
      b->SetCaption(caption);
      b->OnClick = [this, caption](const ui::Event&) { seen_.push_back(caption); };
      return b;
    };
    ok_ = button(L"OK", 10);
    button(L"Off", 70)->SetEnabled(false);
    button(L"", 130);  // a picture, say: nothing to call it by
    button(L"Gone", 190)->SetVisible(false);
    links_->SetParent(&frame_);
    links_->SetBounds(10, 50, 280, 40);
    links_->SetHTMLText(L"Read <a href=\"x\">the rules</a> or <a href=\"y\">the help</a>.");
    links_->OnAnchorClick = [this](const ui::Event& e) { seen_.push_back(L"link " + e.anchor); };
    sim_->Show(frame_.Handle());
  }
  // Collects the names of the top-level accessible children whose state has the focused bit set. A
  // correct focus yields exactly one name.
  std::vector<std::wstring> Focused() {
    std::vector<std::wstring> names;
    for (const platform::AccessibleNode& child : frame_.AccessibleTree().children)
      if ((child.state & platform::accessible_state::Focused) != 0) names.push_back(child.name);
    return names;
  }

  sim::ScopedSimPlatform sim_;
  test::LayoutFrame frame_{L"TFrame", 0};
  ui::KXUAButtonLuxEx* ok_ = nullptr;
  ui::HtmlLabel* links_ = new ui::HtmlLabel(&frame_);
  std::vector<std::wstring> seen_;
};

// 0x10 below is Shift and 0x20 is Space.
constexpr std::uintptr_t kTab = 0x09, kEnter = 0x0D;

// The empty-caption and hidden buttons are absent from the tree. Off remains present but is marked
// unavailable, and each link appears under its visible words.
TEST_F(KeyboardFocusTest, ActionsAreTheNamedShowingControlsAndEachLink) {
  using platform::AccessibleRole;
  const platform::AccessibleNode tree = frame_.AccessibleTree();
  std::vector<std::pair<AccessibleRole, std::wstring>> children;
  for (const auto& child : tree.children) children.emplace_back(child.role, child.name);
  EXPECT_EQ((std::vector<std::pair<AccessibleRole, std::wstring>>{{AccessibleRole::PushButton, L"OK"},
                                                                   {AccessibleRole::PushButton, L"Off"},
                                                                   {AccessibleRole::Link, L"the rules"},
                                                                   {AccessibleRole::Link, L"the help"}}),
            children);
  EXPECT_NE(0u, tree.children[1].state & platform::accessible_state::Unavailable);
  // A link's place is where its words are drawn, inside the label.
  const Rect rules = tree.children[2].bounds;
  EXPECT_GT(rules.left, links_->Left());
  EXPECT_EQ(links_->Top(), rules.top);
  EXPECT_EQ(L"Read the rules or the help.", links_->ShownText());
}

// Four Tabs go OK, the rules, the help, and back round to OK, skipping Off. A Tab with Shift held
// goes back to the help, and Enter then fires its anchor y. After one more Tab focuses OK, Space
// clicks it. Hiding OK clears the focus, so Enter presses nothing.
TEST_F(KeyboardFocusTest, TabGoesRoundTheEnabledActionsAndEnterPressesTheFocusedOne) {
  EXPECT_FALSE(frame_.FocusKey(kEnter)) << "nothing to press before a Tab";
  std::vector<std::wstring> order;
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(frame_.FocusKey(kTab));
    const std::vector<std::wstring> focused = Focused();
    order.push_back(focused.size() == 1 ? focused[0] : L"?");
  }
  EXPECT_EQ((std::vector<std::wstring>{L"OK", L"the rules", L"the help", L"OK"}), order);
  sim_->SetKeyHeld(0x10, true);
  EXPECT_TRUE(frame_.FocusKey(kTab));
  sim_->SetKeyHeld(0x10, false);
  EXPECT_EQ(std::vector<std::wstring>{L"the help"}, Focused()) << "Shift+Tab goes back round";
  EXPECT_TRUE(frame_.FocusKey(kEnter));
  EXPECT_EQ(std::vector<std::wstring>{L"link y"}, seen_);

  frame_.FocusKey(kTab);
  EXPECT_TRUE(frame_.FocusKey(0x20));
  EXPECT_EQ((std::vector<std::wstring>{L"link y", L"OK"}), seen_) << "Space presses too";
  ok_->SetVisible(false);
  EXPECT_TRUE(Focused().empty());
  EXPECT_FALSE(frame_.FocusKey(kEnter)) << "a hidden control is not pressed";
  EXPECT_EQ(2u, seen_.size());
}

}  // namespace
}  // namespace kxua
