// What a screen reader learns of a toast and what it can do with it, and the
// keyboard: runs of the real frames through the entry point, with the stand-in
// product's English texts, read through the simulated platform's accessibility.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/entry.h"
#include "kxua/KXUAAlerts.h"
#include "kxua/values.h"
#include "platform/sim/sim_platform.h"
#include "testbed/action_manager.h"
#include "testbed/notification.h"
#include "testbed/product.h"

namespace kxua {
namespace {

using platform::AccessibleEvent;
using platform::AccessibleNode;
using platform::AccessibleRole;
namespace state = platform::accessible_state;
using Notices = std::vector<std::shared_ptr<testbed::Notification>>;

constexpr std::uintptr_t kKeyTab = 0x09;
constexpr std::uintptr_t kKeyReturn = 0x0D;
constexpr std::uintptr_t kKeySpace = 0x20;
constexpr std::uintptr_t kKeyRight = 0x27;
constexpr std::uint32_t kKeyShift = 0x10;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::shared_ptr<testbed::Notification> Notice(std::int32_t formType) {
  auto n = std::make_shared<testbed::Notification>();
  n->SetNumber(key::FormType, formType);
  return n;
}

std::shared_ptr<testbed::Notification> Firewall() {
  auto n = Notice(alerts_form::TfrFirewallAsk);
  n->SetText(key::TitleText, L"IDS_ALERT_FIREWALL_TITLE")
      .SetText(key::PortText, L"IDS_ALERT_FIREWALL_LOCAL_PORT")
      .SetText(key::Risk, L"IDS_ALERT_RISK")
      .SetText(key::AppName, L"setup.exe")
      .SetText(key::Path, L"\\??\\C:\\Users\\Public\\Downloads\\setup.exe")
      .SetText(key::IPDst, L"203.0.113.45")
      .SetNumber(key::PortSrc, 49731);
  return n;
}

std::shared_ptr<testbed::Notification> Detection(const std::wstring& path) {
  auto n = Notice(notifications_form::TfrmMalwareToast);
  n->SetText(key::TitleText, L"IDS_ALERT_MALWARE_TOAST_TITLE")
      .SetText(key::TitleTextPlural, L"IDS_ALERT_MALWARE_TOAST_TITLE_PLURAL")
      .SetText(key::ElementsCounter, L"IDS_ALERT_COUNTER")
      .SetText(key::Text1, L"IDS_ALERT_MALWARE_TOAST_TEXT")
      .SetText(key::Text2, L"IDS_ALERT_PROGRAM_NAME")
      .SetText(key::Path, path);
  return n;
}

// One run of the library with the stand-in product, and what a screen reader and
// the keyboard do during it.
class ToastRun {
 public:
  void Queue(std::int32_t list, const Notices& notices) {
    for (const auto& notice : notices)
      if (list == ListNotifications)
        product.Manager().AddNotification(notice);
      else
        product.Manager().Add(list, notice);
  }
  // Runs the library until KXUA_Finalize at `endMs`; what the test scheduled runs
  // meanwhile.
  void Run(std::uint64_t endMs) {
    sim->At(endMs, [] { KXUA_Finalize(); });
    product.Context()->AddRef();
    EXPECT_EQ(0, KXUA_Initialize(&product.Manager(), product.Context()));
  }
  static TToastMainForm& Host() { return *RunningHost(); }
  AccessibleNode Tree() {
    std::optional<AccessibleNode> tree = sim->AccessibleTree(Host().Handle());
    if (!tree) ADD_FAILURE() << "the toast exposes nothing";
    return tree.value_or(AccessibleNode{});
  }
  // The index of the child of that name; the number of children when none has it.
  std::size_t ChildNamed(const std::wstring& name) {
    const AccessibleNode tree = Tree();
    for (std::size_t i = 0; i < tree.children.size(); ++i)
      if (tree.children[i].name == name) return i;
    ADD_FAILURE() << "no child named " << Narrow(name);
    return tree.children.size();
  }
  std::vector<std::wstring> Focused() {
    std::vector<std::wstring> names;
    for (const AccessibleNode& child : Tree().children)
      if ((child.state & state::Focused) != 0) names.push_back(child.name);
    return names;
  }
  std::vector<sim::RaisedAccessibleEvent> Raised(AccessibleEvent event) {
    std::vector<sim::RaisedAccessibleEvent> raised;
    for (const sim::RaisedAccessibleEvent& e : sim->AccessibleEvents())
      if (e.event == event) raised.push_back(e);
    return raised;
  }
  void Key(std::uintptr_t key) { sim->PostMessage(Host().Handle(), platform::msg::KeyDown, key, 0); }
  // The two-line focus mark around `child`, as the frame draws it.
  bool MarkDrawnAround(const AccessibleNode& child) {
    const AlertFrame& frame = *Host().CurrentFrame();
    sim->PaintPending();
    const platform::Rect b = child.bounds;  // host coordinates; the frame sits in the host's edge
    const platform::Rect mark{b.left - frame.Left() - 2, b.top - frame.Top() - 2,
                              b.right - frame.Left() + 2, b.bottom - frame.Top() + 2};
    for (const sim::DisplayItem& item : sim->DisplayList(frame.Handle()))
      if (item.kind == sim::DisplayItem::Kind::Frame && item.rect == mark) return true;
    return false;
  }
  bool AnyMarkDrawn() {
    for (const AccessibleNode& child : Tree().children)
      if (MarkDrawnAround(child)) return true;
    return false;
  }

  sim::ScopedSimPlatform sim;
  testbed::Product product;
};

struct FamilyCase {
  const char* family;
  std::int32_t list;
  Notices notices;
  std::wstring name;
  std::wstring description;
  std::vector<std::pair<AccessibleRole, std::wstring>> children;
  std::wstring pressed;
  // What the product heard after the press, once the run is over.
  std::function<void(ToastRun&, const Notices&)> check;
};

const AccessibleRole kButton = AccessibleRole::PushButton;
const AccessibleRole kLink = AccessibleRole::Link;

// A screen reader asks the toast itself: an alert named by its title, described by
// the text of its body, with a child for each thing to press, whose default action
// does what a click does.
TEST(Accessibility, EachFamilyReadsAsAnAlertWithItsTitleTextAndActions) {
  const auto informative = [] {
    auto n = Notice(alerts_form::TfrGenericInformative);
    n->SetText(key::TitleText, L"IDS_ALERT_INFORMATIVE_TITLE")
        .SetText(key::MainText, L"IDS_ALERT_INFORMATIVE_TEXT")
        .SetText(key::ButtonText, L"IDS_ALERT_INFORMATIVE_BUTTON")
        .SetText(key::FullURL, L"Zym.ExtendedAction");
    return n;
  };
  const auto reboot = [] {
    auto n = Notice(alerts_form::TfrNeedReboot);
    n->SetText(key::TitleText, L"IDS_ALERT_NEED_REBOOT_TITLE")
        .SetText(key::MainText, L"IDS_ALERT_NEED_REBOOT_TEXT")
        .SetText(key::SecondaryText, L"IDS_ALERT_NEED_REBOOT_SECONDARY")
        .SetText(key::ButtonText, L"IDS_ALERT_RESTART_NOW")
        .SetText(key::Path, L"\\??\\C:\\Users\\Public\\Downloads\\invoice.exe")
        .SetNumber(key::MWType, 1);
    return n;
  };
  const auto askToUser = [] {
    auto n = Notice(alerts_form::TfrmAskToUser);
    n->SetText(key::TitleText, L"IDS_ALERT_ASK_TO_USER_TITLE")
        .SetText(key::Path, L"\\??\\C:\\Users\\Public\\Downloads\\invoice.pdf.exe")
        .SetNumber(key::MWType, 2);
    return n;
  };
  const FamilyCase cases[] = {
      {"informative", ListAlerts, {informative()}, L"Your protection has new features",
       L"Find out what the latest version brings and how to make the most of it.",
       {{kButton, L"Close"}, {kButton, L"Find out more"}}, L"Find out more",
       [](ToastRun& t, const Notices&) {
         const auto requests = t.product.Actions().Requests();
         ASSERT_EQ(1u, requests.size());
         EXPECT_EQ(L"Zym.ExtendedAction", requests[0].objectName);
       }},
      // The header's file name and the page's position are read with the body.
      {"reboot", ListAlerts, {reboot()}, L"Restart needed", L"invoice.exe\nDetails\nRestart your PC\nto neutralize the item.",
       {{kButton, L"Close"}, {kLink, L"Details"}, {kButton, L"Restart now"}}, L"Restart now",
       [](ToastRun& t, const Notices&) {
         const auto requests = t.product.Actions().Requests();
         ASSERT_EQ(1u, requests.size());
         EXPECT_EQ(L"RestartSystem", requests[0].action);
       }},
      {"ask, firewall", ListAlerts, {Firewall()}, L"setup.exe wants to connect to the Internet",
       L"Remote IP:\n203.0.113.45\nLocal port:\n49731\nRisk:\nLocation:\nc:\\users\\public\\downloads\\setup.exe",
       {{kLink, L"c:\\users\\public\\downloads\\setup.exe"}, {kButton, L"Allow"}, {kButton, L"Block"}},
       L"Allow",
       [](ToastRun&, const Notices& notices) {
         EXPECT_EQ(std::vector<std::int32_t>{ResponseAllow}, notices[0]->Responses());
       }},
      {"ask, malware found", ListAlerts, {askToUser()}, L"Trojan found on your PC",
       L"Location:\nc:\\users\\public\\downloads\\invoice.pdf.exe",
       {{kLink, L"c:\\users\\public\\downloads\\invoice.pdf.exe"}, {kButton, L"Neutralize"}, {kButton, L"Exclude"}},
       L"Exclude",
       [](ToastRun&, const Notices& notices) {
         EXPECT_EQ(std::vector<std::int32_t>{ResponseExclude}, notices[0]->Responses());
       }},
      {"detection, paging", ListNotifications,
       {Detection(L"\\??\\C:\\Users\\Public\\Downloads\\free_game_setup.exe"), Detection(L"\\??\\C:\\Temp\\b.exe")},
       L"2 threats removed",
       L"1 of 2\nThis program was removed before it could do any harm.\nProgram name:\nfree_game_setup.exe\n"
       L"C:\\Users\\Public\\Downloads",
       {{kButton, L"Close"}, {kButton, L"Previous"}, {kButton, L"Next"}, {kLink, L"C:\\Users\\Public\\Downloads"}},
       L"Close",
       [](ToastRun& t, const Notices&) {
         const auto removals = t.product.Manager().Removals();
         ASSERT_EQ(1u, removals.size());
         EXPECT_EQ(ListNotifications, removals[0].list);
       }},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.family);
    ToastRun run;
    run.Queue(c.list, c.notices);
    bool read = false;
    run.sim->At(50, [&] {
      read = true;
      const AccessibleNode tree = run.Tree();
      EXPECT_EQ(AccessibleRole::Alert, tree.role);
      EXPECT_EQ(c.name, tree.name);
      EXPECT_EQ(c.description, tree.description);
      std::vector<std::pair<AccessibleRole, std::wstring>> children;
      for (const AccessibleNode& child : tree.children) {
        children.emplace_back(child.role, child.name);
        EXPECT_EQ(child.role == kLink ? L"Jump" : L"Press", child.defaultAction);
        EXPECT_EQ(0u, child.state & state::Focused) << "nothing has the focus before a key";
      }
      EXPECT_EQ(c.children, children);
      EXPECT_TRUE(run.sim->DoDefaultAction(run.Host().Handle(), run.ChildNamed(c.pressed)));
    });
    run.Run(300);
    EXPECT_TRUE(read);
    c.check(run, c.notices);
  }
}

// The alert event tells a screen reader to read the toast: once when it appears,
// again on every page, whether paged by a screen reader or the keys, and when new
// notifications change its count; never while hidden nor when nothing changed.
TEST(Accessibility, TheAlertEventComesWhenTheToastAppearsAndOnEveryPage) {
  ToastRun run;
  run.Queue(ListNotifications, {Detection(L"\\??\\C:\\Temp\\one.exe"), Detection(L"\\??\\C:\\Temp\\two.exe"),
                                Detection(L"\\??\\C:\\Temp\\three.exe")});
  int steps = 0;
  const auto alerts = [&run] { return run.Raised(AccessibleEvent::Alert).size(); };
  const auto reads = [&run](const wchar_t* program) {
    return run.Tree().description.find(program) != std::wstring::npos;
  };
  run.sim->At(50, [&] {
    ASSERT_EQ(1u, alerts());
    const sim::RaisedAccessibleEvent shown = run.Raised(AccessibleEvent::Alert)[0];
    EXPECT_EQ(run.Host().Handle(), shown.window);
    EXPECT_EQ(0, shown.child);
    EXPECT_TRUE(run.sim->FindWindow(shown.window)->visible);
    EXPECT_EQ(L"3 threats removed", run.Tree().name);
    EXPECT_TRUE(reads(L"one.exe"));
    EXPECT_TRUE(run.sim->DoDefaultAction(run.Host().Handle(), run.ChildNamed(L"Next")));
    ++steps;
  });
  run.sim->At(60, [&] {
    EXPECT_EQ(2u, alerts());
    EXPECT_TRUE(reads(L"two.exe"));
    run.Key(kKeyRight);
    ++steps;
  });
  run.sim->At(70, [&] {
    EXPECT_EQ(3u, alerts());
    EXPECT_TRUE(reads(L"three.exe"));
    const AccessibleNode next = run.Tree().children[run.ChildNamed(L"Next")];
    EXPECT_NE(0u, next.state & state::Unavailable);
    EXPECT_FALSE(run.sim->DoDefaultAction(run.Host().Handle(), run.ChildNamed(L"Next")));
    run.Key(kKeyRight);
    ++steps;
  });
  run.sim->At(80, [&] {
    EXPECT_EQ(3u, alerts()) << "the last page pages nowhere";
    run.product.Manager().AddNotification(Detection(L"\\??\\C:\\Temp\\four.exe"));
    ++steps;
  });
  run.sim->At(200, [&] {
    EXPECT_EQ(4u, alerts()) << "a new count is read out";
    EXPECT_EQ(L"4 threats removed", run.Tree().name);
    ++steps;
  });
  run.Run(300);
  EXPECT_EQ(5, steps);
}

// An ask alert answered from the keyboard once the user has activated it: Tab and
// Shift+Tab go round its controls with a mark on the focused one, Enter and Space
// press it. Before any Tab nothing is marked and Enter answers nothing.
struct KeyboardCase {
  const char* keys;
  bool shift;
  std::vector<std::uintptr_t> tabs;
  std::wstring focused;
  std::uintptr_t press;
  std::int32_t response;
};

TEST(Accessibility, AnAskAlertIsAnsweredFromTheKeyboard) {
  const KeyboardCase cases[] = {
      {"Tab, Tab, Enter", false, {kKeyTab, kKeyTab}, L"Allow", kKeyReturn, ResponseAllow},
      {"Shift+Tab, Space", true, {kKeyTab}, L"Block", kKeySpace, ResponseDeny},
      {"Tab round to the start", false, {kKeyTab, kKeyTab, kKeyTab, kKeyTab, kKeyTab}, L"Allow", kKeyReturn,
       ResponseAllow},
  };
  for (const KeyboardCase& c : cases) {
    SCOPED_TRACE(c.keys);
    ToastRun run;
    const auto notice = Firewall();
    run.Queue(ListAlerts, {notice});
    int steps = 0;
    run.sim->At(1001, [&] {
      const std::uint32_t style = run.sim->FindWindow(run.Host().Handle())->exStyle;
      EXPECT_EQ(0u, style & platform::exstyle::NoActivate) << "activatable after a second";
      EXPECT_TRUE(run.sim->Activate(run.Host().Handle()));
      EXPECT_FALSE(run.AnyMarkDrawn());
      run.Key(kKeyReturn);
      ++steps;
    });
    run.sim->At(1010, [&] {
      EXPECT_TRUE(notice->Responses().empty()) << "Enter with nothing focused answers nothing";
      EXPECT_TRUE(run.Focused().empty());
      run.sim->SetKeyHeld(kKeyShift, c.shift);
      for (std::uintptr_t key : c.tabs) run.Key(key);
      ++steps;
    });
    run.sim->At(1020, [&] {
      run.sim->SetKeyHeld(kKeyShift, false);
      EXPECT_EQ(std::vector<std::wstring>{c.focused}, run.Focused());
      const std::size_t focused = run.ChildNamed(c.focused);
      EXPECT_TRUE(run.MarkDrawnAround(run.Tree().children[focused]));
      const auto focusEvents = run.Raised(AccessibleEvent::Focus);
      ASSERT_EQ(c.tabs.size(), focusEvents.size());
      EXPECT_EQ(static_cast<int>(focused) + 1, focusEvents.back().child);
      EXPECT_TRUE(notice->Responses().empty());
      run.Key(c.press);
      ++steps;
    });
    run.Run(3000);
    EXPECT_EQ(3, steps);
    EXPECT_EQ(std::vector<std::int32_t>{c.response}, notice->Responses());
  }
}

// A question is answered by the person looking at it and by nothing else: keys
// typed into the product's own window (the host forwards every key of the thread),
// keys posted to a toast the user never activated, and an Enter after the system
// activated the toast again when the user's window closed, press nothing. The
// paging arrows act wherever they are typed, as the product expects.
TEST(Accessibility, OnlyKeysTypedIntoTheActivatedToastPressItsControls) {
  struct Case {
    const char* name;
    // Runs a second after the toast appeared, when it can be activated; `host` is
    // the toast's window, `product` a window of the product on the same thread.
    std::function<void(sim::SimPlatform&, platform::WindowHandle host, platform::WindowHandle product)> keys;
  };
  const auto type = [](sim::SimPlatform& sim, platform::WindowHandle window,
                       std::initializer_list<std::uintptr_t> keys) {
    for (std::uintptr_t key : keys) sim.PostMessage(window, platform::msg::KeyDown, key, 0);
  };
  const Case cases[] = {
      {"typed into the product's window",
       [&](sim::SimPlatform& sim, platform::WindowHandle, platform::WindowHandle product) {
         EXPECT_TRUE(sim.Activate(product));
         type(sim, product, {kKeyTab, kKeyTab, kKeyReturn, kKeySpace});
       }},
      {"posted to a toast never activated",
       [&](sim::SimPlatform& sim, platform::WindowHandle host, platform::WindowHandle) {
         type(sim, host, {kKeyTab, kKeyTab, kKeyReturn, kKeySpace});
       }},
      {"posted to the product's window while the toast is active",
       [&](sim::SimPlatform& sim, platform::WindowHandle host, platform::WindowHandle product) {
         EXPECT_TRUE(sim.Activate(host));
         type(sim, product, {kKeyTab, kKeyTab, kKeyReturn});
       }},
      {"Enter after the system activated the toast again",
       [&](sim::SimPlatform& sim, platform::WindowHandle host, platform::WindowHandle product) {
         EXPECT_TRUE(sim.Activate(host));
         type(sim, host, {kKeyTab, kKeyTab});
         sim.At(5, [&sim, host, product, type] {
           sim.Activate(product);
           sim.Activate(host);
           type(sim, host, {kKeyReturn, kKeySpace});
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToastRun run;
    const auto notice = Firewall();
    run.Queue(ListAlerts, {notice});
    const platform::WindowHandle product = run.sim->AddExternalWindow(L"TProductForm", sim::SimPlatform::kProcessId);
    run.sim->At(1001, [&] { c.keys(*run.sim, run.Host().Handle(), product); });
    run.sim->At(1100, [&] {
      EXPECT_TRUE(notice->Responses().empty());
      EXPECT_NE(nullptr, run.Host().CurrentFrame()) << "still asking";
    });
    run.Run(1200);
    EXPECT_EQ(std::vector<std::int32_t>{}, notice->Responses());
  }
}

// The arrow keys page the detections wherever the user types them.
TEST(Accessibility, ArrowsTypedIntoTheProductsWindowPage) {
  ToastRun run;
  run.Queue(ListNotifications, {Detection(L"\\??\\C:\\Temp\\one.exe"), Detection(L"\\??\\C:\\Temp\\two.exe")});
  const platform::WindowHandle product = run.sim->AddExternalWindow(L"TProductForm", sim::SimPlatform::kProcessId);
  run.sim->At(100, [&] {
    EXPECT_TRUE(run.sim->Activate(product));
    run.sim->PostMessage(product, platform::msg::KeyDown, kKeyRight, 0);
  });
  run.sim->At(200, [&] { EXPECT_EQ(1u, run.Host().CurrentFrame()->Index()); });
  run.Run(300);
}

}  // namespace
}  // namespace kxua
