// The simulated platform: message order, virtual time, window lifetime, and the
// registry and COM tables that the other tests build on.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sim/sim_platform.h"

namespace kxua {
namespace {

using platform::Message;
using platform::WindowHandle;
namespace msg = platform::msg;

// One line of what the windows saw, with the virtual time it happened at.
struct Seen {
  WindowHandle window;
  std::uint32_t id;
  std::uintptr_t wParam;
  std::uint64_t at;

  // All four fields take part, so comparing two logs also checks when each message arrived; the
  // printer lets gtest show a mismatching entry in full.
  friend bool operator==(const Seen& a, const Seen& b) {
    return a.window == b.window && a.id == b.id && a.wParam == b.wParam && a.at == b.at;
  }
  friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{window " << s.window << ", msg " << s.id << ", wParam " << s.wParam
               << ", t=" << s.at << "}";
  }
};

// Appends each message it handles to the shared log, then calls the optional hook; it always
// returns 0. The platform and the log are held by reference and must outlive it.
class Recorder final : public platform::WindowHandler {
 public:
  Recorder(sim::SimPlatform& sim, std::vector<Seen>& log) : sim_(sim), log_(log) {}

  std::intptr_t HandleMessage(const Message& m) override {
    // The tick is read when the handler runs, not when the message was posted, so a message that
    // waits in the queue is logged at the time it is dispatched.
    log_.push_back({m.window, m.id, m.wParam, sim_.TickCount()});
    // The hook runs after the entry is logged, so a hook that destroys the window still leaves the
    // triggering message in the log ahead of the Destroy it causes.
    if (onMessage) onMessage(m);
    return 0;
  }

  std::function<void(const Message&)> onMessage;

 private:
  sim::SimPlatform& sim_;
  std::vector<Seen>& log_;
};

class SimPlatformTest : public ::testing::Test {
 protected:
  // Each recorder is kept in recorders_ in creation order, which is the index RecorderOf expects;
  // a zero handle fails the current test.
  WindowHandle NewWindow(WindowHandle parent = 0) {
    recorders_.push_back(std::make_unique<Recorder>(sim_, log_));
    platform::WindowSpec options;
    options.parent = parent;
    WindowHandle handle = sim_.CreateWindow(options, recorders_.back().get());
    EXPECT_NE(handle, 0u);
    return handle;
  }
  Recorder& RecorderOf(std::size_t index) { return *recorders_[index]; }

  // The next message for a window; scheduled actions arrive as thread messages
  // and are dispatched on the way, as a program's loop would.
  int NextWindowMessage(Message& m) {
    // GetMessage gives 0 for WM_QUIT or a deadlock. Thread messages (window 0) carry scheduled
    // actions, so they are dispatched here and skipped over rather than returned.
    for (;;) {
      const int result = sim_.GetMessage(m);
      if (result == 0 || m.window != 0) return result;
      sim_.DispatchMessage(m);
    }
  }

  // Runs the loop as a program would, until WM_QUIT or a deadlock.
  int Pump() {
    Message m;
    while (sim_.GetMessage(m) != 0) sim_.DispatchMessage(m);
    // The exit code is the wParam of the last message taken, which is the quit message's code when
    // the loop ends.
    return static_cast<int>(m.wParam);
  }

  // Declared before recorders_, so the recorders are destroyed first and never outlive the
  // platform or log they refer to.
  sim::SimPlatform sim_;
  std::vector<Seen> log_;
  std::vector<std::unique_ptr<Recorder>> recorders_;
};

// --- Order and virtual time -------------------------------------------------------

TEST_F(SimPlatformTest, PostedMessagesComeBeforeQuitAndQuitBeforeDueTimers) {
  WindowHandle w = NewWindow();
  // Armed first, so at t=10 it runs before the timer that is due at the same time.
  sim_.At(10, [&] {
    sim_.PostMessage(w, msg::User, 1, 0);
    sim_.PostMessage(w, msg::User, 2, 0);
    sim_.PostQuit(3);
  });
  // Armed after the action, though both are due at 10.
  sim_.SetTimer(w, 7, 10);

  Message m;
  ASSERT_NE(NextWindowMessage(m), 0);
  EXPECT_EQ(m.id, msg::User);
  EXPECT_EQ(m.wParam, 1u);
  ASSERT_NE(NextWindowMessage(m), 0);
  EXPECT_EQ(m.wParam, 2u);
  EXPECT_EQ(NextWindowMessage(m), 0);  // the timer is due, yet WM_QUIT comes first
  EXPECT_EQ(m.id, msg::Quit);
  EXPECT_EQ(m.wParam, 3u);
  // A posted WM_QUIT is an ordinary end, not a deadlock.
  EXPECT_FALSE(sim_.Deadlocked());
  ASSERT_NE(NextWindowMessage(m), 0);
  EXPECT_EQ(m.id, msg::Timer);
  EXPECT_EQ(m.wParam, 7u);
  // Getting the timer needed no time to pass beyond 10, where the action already brought the
  // clock.
  EXPECT_EQ(sim_.TickCount(), 10u);
}

TEST_F(SimPlatformTest, TimersAndActionsFireByDueTimeThenArmingOrder) {
  WindowHandle w = NewWindow();
  sim_.SetTimer(w, 1, 30);
  sim_.SetTimer(w, 2, 20);
  sim_.SetTimer(w, 3, 20);
  // Armed after timers 2 and 3, so at 20 it runs after both of them; it logs a window-0 entry of
  // its own to mark its place.
  sim_.At(20, [&] { log_.push_back({0, 0, 99, sim_.TickCount()}); });

  sim_.RunFor(60);

  // At 60, timer 1 was re-armed (at 30) before 2 and 3 were (at 40).
  const std::vector<Seen> expected = {
      {w, msg::Timer, 2, 20}, {w, msg::Timer, 3, 20}, {0, 0, 99, 20},
      {w, msg::Timer, 1, 30}, {w, msg::Timer, 2, 40}, {w, msg::Timer, 3, 40},
      {w, msg::Timer, 1, 60}, {w, msg::Timer, 2, 60}, {w, msg::Timer, 3, 60},
  };
  EXPECT_EQ(log_, expected);
}

TEST_F(SimPlatformTest, ATimerArmedAgainFiresAfterItsTiesAndAKilledOneNotAtAll) {
  WindowHandle w = NewWindow();
  sim_.SetTimer(w, 1, 20);
  sim_.SetTimer(w, 2, 20);
  sim_.SetTimer(w, 1, 20);  // replaces the first: now armed after 2
  sim_.SetTimer(w, 3, 10);
  sim_.KillTimer(w, 3);
  sim_.KillTimer(w, 4);  // never armed
  // Timers 1 and 2 remain: re-arming 1 did not add a timer, and killing the never-armed 4 removed
  // nothing.
  EXPECT_EQ(sim_.TimerCount(), 2u);

  sim_.RunFor(20);

  EXPECT_EQ(log_, (std::vector<Seen>{{w, msg::Timer, 2, 20}, {w, msg::Timer, 1, 20}}));
}

TEST(SimPlatformTimer, IntervalsBelowTenMillisecondsAreRaisedToTen) {
  struct Case {
    std::uint32_t interval;
    std::uint64_t firstTick;
  };
  // Intervals 0 to 9 first fire at 10; 11 keeps its own length.
  const Case cases[] = {{0, 10}, {1, 10}, {9, 10}, {10, 10}, {11, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    sim::SimPlatform sim;
    std::vector<Seen> log;
    Recorder recorder(sim, log);
    WindowHandle w = sim.CreateWindow({}, &recorder);
    ASSERT_TRUE(sim.SetTimer(w, 1, c.interval));
    Message m;
    ASSERT_NE(sim.GetMessage(m), 0);
    EXPECT_EQ(sim.TickCount(), c.firstTick);
    ASSERT_NE(sim.GetMessage(m), 0);
    // The re-armed timer uses the raised interval too, e.g. 1 ms fires at 10 and then 20.
    EXPECT_EQ(sim.TickCount(), 2 * c.firstTick);
  }
}

TEST_F(SimPlatformTest, IdleGetMessageJumpsToTheNextTimerThenReportsDeadlock) {
  WindowHandle w = NewWindow();
  sim_.SetTimer(w, 5, 250);

  Message m;
  // With nothing queued, the clock jumps straight to the timer's due time instead of stepping.
  ASSERT_NE(sim_.GetMessage(m), 0);
  EXPECT_EQ(m.window, w);
  EXPECT_EQ(m.id, msg::Timer);
  EXPECT_EQ(m.wParam, 5u);
  EXPECT_EQ(sim_.TickCount(), 250u);
  EXPECT_FALSE(sim_.Deadlocked());

  sim_.KillTimer(w, 5);
  bool ran = false;
  sim_.At(40, [&] { ran = true; });  // runs, posts nothing: the wait goes on past it
  EXPECT_EQ(NextWindowMessage(m), 0);
  EXPECT_EQ(m.id, msg::Quit);
  EXPECT_TRUE(ran);
  // The action is due 40 ms after it was armed at 250, so the clock ends at 290 before the wait
  // finds nothing left.
  EXPECT_EQ(sim_.TickCount(), 290u);
  EXPECT_TRUE(sim_.Deadlocked());
}

TEST_F(SimPlatformTest, EmptyQueueWithoutTimersIsADeadlock) {
  NewWindow();
  Message m;
  // Without timers or actions nothing can ever arrive, so GetMessage returns 0 at once and the
  // clock stays at 0.
  EXPECT_EQ(sim_.GetMessage(m), 0);
  EXPECT_TRUE(sim_.Deadlocked());
  EXPECT_EQ(sim_.TickCount(), 0u);
}

TEST_F(SimPlatformTest, ActionsRunAtTheirTimeAndWhatTheyPostIsDispatched) {
  WindowHandle w = NewWindow();
  sim_.At(50, [&] {
    sim_.PostMessage(w, msg::User, 2, 0);
    sim_.At(5, [&] { sim_.PostQuit(0); });  // relative to the action's own time
  });
  sim_.At(20, [&] { sim_.PostMessage(w, msg::User, 1, 0); });

  EXPECT_EQ(Pump(), 0);
  EXPECT_FALSE(sim_.Deadlocked());
  // The inner action is armed at 50 and due 5 later, so the loop quits at 55.
  EXPECT_EQ(sim_.TickCount(), 55u);
  const std::vector<Seen> expected = {{w, msg::User, 1, 20}, {w, msg::User, 2, 50}};
  EXPECT_EQ(log_, expected);
}

TEST_F(SimPlatformTest, RunForDispatchesUpToAndIncludingItsLimit) {
  WindowHandle w = NewWindow();
  sim_.SetTimer(w, 1, 100);
  bool late = false;
  sim_.At(101, [&] { late = true; });

  sim_.RunFor(100);
  EXPECT_EQ(log_, (std::vector<Seen>{{w, msg::Timer, 1, 100}}));
  EXPECT_FALSE(late);
  EXPECT_EQ(sim_.TickCount(), 100u);

  sim_.RunFor(1);
  EXPECT_TRUE(late);
  // The timer's next firing is at 200, so only the action ran in the extra millisecond.
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(SimPlatformTest, RunForMovesTheClockEvenWhenNothingIsDue) {
  sim_.RunFor(37);
  EXPECT_EQ(sim_.TickCount(), 37u);
  // UnixTime moves in whole seconds: 37 ms adds none, and 37 + 1963 = 2000 ms adds 2.
  EXPECT_EQ(sim_.UnixTime(), sim::SimPlatform::kDefaultStartUnixTime);
  sim_.RunFor(1963);
  EXPECT_EQ(sim_.UnixTime(), sim::SimPlatform::kDefaultStartUnixTime + 2);
}

TEST_F(SimPlatformTest, RunForLeavesQuitForTheOwningLoop) {
  WindowHandle w = NewWindow();
  sim_.PostMessage(w, msg::User, 1, 0);
  sim_.PostQuit(7);
  sim_.PostMessage(w, msg::User, 2, 0);

  // Both user messages are dispatched even though one was posted after the quit.
  sim_.RunFor(10);
  EXPECT_EQ(log_, (std::vector<Seen>{{w, msg::User, 1, 0}, {w, msg::User, 2, 0}}));

  Message m;
  // The quit was left queued for the loop that owns it, with its code 7 and without a deadlock.
  EXPECT_EQ(sim_.GetMessage(m), 0);
  EXPECT_EQ(m.id, msg::Quit);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_FALSE(sim_.Deadlocked());
}

TEST_F(SimPlatformTest, NestedLoopsServeWhatFallsDueWhileTheyLast) {
  // The system's move loop with the button held down after the move, and a
  // question box the user reads a while: each serves the thread's timers and
  // messages for its length, and counts as a loop running meanwhile.
  WindowHandle w = NewWindow();
  sim_.SetTimer(w, 1, 300);
  std::vector<int> loopsAtTicks;
  RecorderOf(0).onMessage = [&](const Message& m) {
    if (m.id == msg::Timer) loopsAtTicks.push_back(sim_.LoopsRunning());
  };
  // The drag moves the window to 40 and is held until 700, so the 300 ms timer fires at 300 and
  // 600 inside the move loop.
  sim_.ScriptDrag({{40, 50}}, 700);
  sim_.DefaultHandling({w, msg::SysCommand, platform::syscommand::DragMove, 0});
  EXPECT_EQ(sim_.TickCount(), 700u) << "released after the hold";
  EXPECT_EQ(sim_.GetBounds(w).left, 40);
  EXPECT_EQ(loopsAtTicks, (std::vector<int>{1, 1}));

  sim_.SetQuestionTime(600);
  EXPECT_EQ(sim_.AskQuestion(L"title", L"text"), platform::Answer::No);
  // The box is open from 700 to 1300; the timer fires at 900 and 1200 inside it, adding two more
  // entries, each with one loop running.
  EXPECT_EQ(sim_.TickCount(), 1300u);
  EXPECT_EQ(loopsAtTicks, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(sim_.LoopsRunning(), 0);

  sim_.SetQuestionTime(0);  // answered at once, without a loop
  // With a question time of 0 the answer comes without waiting, so the clock does not move.
  sim_.AskQuestion(L"title", L"text");
  EXPECT_EQ(sim_.TickCount(), 1300u);
}

// --- Window lifetime ----------------------------------------------------------------

TEST_F(SimPlatformTest, DestroyWindowTellsTheWholeTreeParentFirstAndDropsItsTimers) {
  WindowHandle parent = NewWindow();
  WindowHandle child = NewWindow(parent);
  WindowHandle grandchild = NewWindow(child);
  WindowHandle other = NewWindow();
  for (WindowHandle w : {parent, child, grandchild, other}) sim_.SetTimer(w, 1, 10);

  // Destroy reaches the parent before its child and the child before the grandchild; every timer
  // of the three is dropped, and the unrelated window keeps its own.
  sim_.DestroyWindow(parent);

  const std::vector<Seen> expected = {{parent, msg::Destroy, 0, 0},
                                      {child, msg::Destroy, 0, 0},
                                      {grandchild, msg::Destroy, 0, 0}};
  EXPECT_EQ(log_, expected);
  for (WindowHandle w : {parent, child, grandchild}) EXPECT_FALSE(sim_.IsWindow(w));
  EXPECT_TRUE(sim_.IsWindow(other));
  EXPECT_EQ(sim_.WindowCount(), 1u);
  EXPECT_EQ(sim_.TimerCount(), 1u);

  log_.clear();
  // Only the surviving window's timer fires.
  sim_.RunFor(10);
  EXPECT_EQ(log_, (std::vector<Seen>{{other, msg::Timer, 1, 10}}));
}

TEST_F(SimPlatformTest, HandlerMayDestroyItsOwnWindow) {
  WindowHandle w = NewWindow();
  RecorderOf(0).onMessage = [&](const Message& m) {
    // Destroying from inside its own timer message also kills that timer.
    if (m.id == msg::Timer) sim_.DestroyWindow(m.window);
  };
  sim_.SetTimer(w, 1, 10);

  sim_.RunFor(10);
  // Posted after the window is gone; the log shows it was never handled.
  sim_.PostMessage(w, msg::User, 1, 0);
  sim_.RunFor(50);

  const std::vector<Seen> expected = {{w, msg::Timer, 1, 10}, {w, msg::Destroy, 0, 10}};
  EXPECT_EQ(log_, expected);
  EXPECT_FALSE(sim_.IsWindow(w));
  EXPECT_EQ(sim_.TimerCount(), 0u);
}

TEST_F(SimPlatformTest, MessagesForADestroyedWindowAreDroppedAtDispatch) {
  WindowHandle old = NewWindow();
  sim_.PostMessage(old, msg::User, 1, 0);
  // This message was queued before the destroy.
  sim_.DestroyWindow(old);
  // A window created later must not inherit the stale handle's mail.
  WindowHandle fresh = NewWindow();
  sim_.PostMessage(old, msg::User, 2, 0);
  log_.clear();

  Message m;
  ASSERT_NE(sim_.GetMessage(m), 0);
  // The stale message still comes out of the queue with the old handle, but dispatching it returns
  // 0 and calls no handler.
  EXPECT_EQ(m.window, old);
  EXPECT_EQ(sim_.DispatchMessage(m), 0);
  // Drains the second stale post too, so nothing reaches fresh's recorder and the queue ends
  // empty.
  sim_.RunFor(0);

  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(sim_.PendingMessageCount(), 0u);
  EXPECT_TRUE(sim_.IsWindow(fresh));
}

// --- Messages -------------------------------------------------------------------------

TEST_F(SimPlatformTest, RegisterMessageIsStablePerNameAndRefusesEmptyNames) {
  const std::uint32_t a = sim_.RegisterMessage(L"KXUA_A");
  const std::uint32_t b = sim_.RegisterMessage(L"KXUA_B");
  // Registered ids lie in 0xC000 to 0xFFFF.
  EXPECT_GE(a, 0xC000u);
  EXPECT_LE(a, 0xFFFFu);
  EXPECT_NE(a, b);
  EXPECT_EQ(sim_.RegisterMessage(L"KXUA_A"), a);
  EXPECT_EQ(sim_.RegisterMessage(L"KXUA_B"), b);
  // An empty name registers nothing and gives 0.
  EXPECT_EQ(sim_.RegisterMessage(L""), 0u);
}

TEST_F(SimPlatformTest, PostMessageFromAnotherThreadDeliversEverythingInOrder) {
  constexpr int kPosts = 5000;
  WindowHandle w = NewWindow();
  std::atomic<bool> done{false};
  std::thread poster([&] {
    for (int i = 0; i < kPosts; ++i) sim_.PostMessage(w, msg::User, static_cast<std::uintptr_t>(i), 0);
    done = true;
  });
  // Drain while the other thread is still posting, so both sides touch the queue.
  while (!done) sim_.RunFor(0);
  poster.join();
  // One last drain for posts made after the final pass of the loop.
  sim_.RunFor(0);

  ASSERT_EQ(log_.size(), static_cast<std::size_t>(kPosts));
  for (int i = 0; i < kPosts; ++i) ASSERT_EQ(log_[i].wParam, static_cast<std::uintptr_t>(i));
}

// --- Registry ---------------------------------------------------------------------------

TEST(SimPlatformRegistry, ReadsIgnoreCaseAndCutStrings) {
  using platform::RegistryRoot;
  sim::SimPlatform sim;
  sim.SetRegistryString(RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Language",
                        L"Deutsch");
  sim.SetRegistryNumber(RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Delay", 42);

  struct Case {
    const char* what;
    RegistryRoot root;
    const wchar_t* key;
    const wchar_t* name;
    std::size_t maxChars;
    std::optional<std::wstring> expected;
  };
  // Key and value names match whatever their case. maxChars cuts the string to that many
  // characters: 7 fits "Deutsch" exactly, 3 gives "Deu", 0 gives an empty string rather than
  // nothing. A wrong root, a missing name or a number read as a string give nullopt.
  const Case cases[] = {
      {"exact", RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Language", 100, L"Deutsch"},
      {"other case", RegistryRoot::LocalMachine, L"SOFTWARE\\kx\\aLERTS", L"LANGUAGE", 100,
       L"Deutsch"},
      {"exact fit", RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Language", 7, L"Deutsch"},
      {"cut", RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Language", 3, L"Deu"},
      {"cut to nothing", RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Language", 0, L""},
      {"other root", RegistryRoot::CurrentUser, L"Software\\KX\\Alerts", L"Language", 100,
       std::nullopt},
      {"missing name", RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Lang", 100,
       std::nullopt},
      {"number is not a string", RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Delay",
       100, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sim.ReadString(c.root, c.key, c.name, c.maxChars), c.expected);
  }

  EXPECT_EQ(sim.ReadNumber(RegistryRoot::LocalMachine, L"software\\kx\\alerts", L"DELAY"), 42u);
  // Likewise a string value read as a number gives nullopt.
  EXPECT_EQ(sim.ReadNumber(RegistryRoot::LocalMachine, L"Software\\KX\\Alerts", L"Language"),
            std::nullopt);
}

// --- COM class objects ---------------------------------------------------------------

constexpr CLSID kClass = {0x1234ABCD, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};
// Differs from kClass in its last byte only, so the lookup must compare the whole identifier.
constexpr CLSID kOtherClass = {0x1234ABCD, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 9}};
constexpr DWORD kInprocServer = 1;

// An object that only counts its references.
class Counted final : public IUnknown {
 public:
  // Only IUnknown is offered; refs starts at 1 for its owner. Release never deletes, since the
  // object lives inside its factory or on the stack.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid != IidOf<IUnknown>()) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }

  ULONG refs = 1;
};

class CountingFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid != IidOf<IUnknown>() && iid != IidOf<IClassFactory>()) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  // Refuses aggregation and otherwise hands out its own member object through QueryInterface,
  // which adds the caller's reference.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return product.QueryInterface(iid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

  ULONG refs = 1;
  Counted product;
};

TEST(SimPlatformFiles, PathsCompareAsOnWindowsAndLargeFilesAreRefused) {
  sim::SimPlatform sim;
  sim.SetFile(L"C:\\ProgramData\\Orvex\\a.xml", {1, 2, 3});
  // Paths match regardless of case and of slash or backslash.
  EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3}), sim.ReadFile(L"c:/programdata/ORVEX/A.XML"));
  EXPECT_FALSE(sim.ReadFile(L"C:\\ProgramData\\Orvex\\b.xml"));
  EXPECT_EQ(1, sim.FileReads(L"C:\\PROGRAMDATA\\orvex\\a.xml"));
  // FileReads counts every attempt, including one for a file that does not exist.
  EXPECT_EQ(1, sim.FileReads(L"c:\\programdata\\orvex\\B.xml")) << "missing files count too";

  // A file of exactly kLargestFile bytes is read; one byte more is refused.
  sim.SetFile(L"C:\\big", std::vector<std::uint8_t>(platform::Files::kLargestFile));
  EXPECT_TRUE(sim.ReadFile(L"C:\\big"));
  sim.SetFile(L"C:\\big", std::vector<std::uint8_t>(platform::Files::kLargestFile + 1));
  EXPECT_FALSE(sim.ReadFile(L"C:\\big"));
}

TEST(SimPlatformCom, CreateInstanceUsesTheRegisteredClassObjectWithBalancedReferences) {
  sim::SimPlatform sim;
  CountingFactory factory;
  DWORD cookie = 0;
  ASSERT_EQ(sim.RegisterClassObject(kClass, &factory, cookie), S_OK);
  EXPECT_EQ(factory.refs, 2u);  // the table holds one

  struct Case {
    const char* what;
    CLSID clsid;
    DWORD context;
    IID iid;
    HRESULT expected;
  };
  const Case cases[] = {
      {"registered", kClass, kInprocServer, IidOf<IUnknown>(), S_OK},
      {"unknown class", kOtherClass, kInprocServer, IidOf<IUnknown>(), REGDB_E_CLASSNOTREG},
      {"no class context", kClass, 0, IidOf<IUnknown>(), E_INVALIDARG},
      {"interface the object lacks", kClass, kInprocServer, IidOf<IDispatch>(), E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void* object = &factory;  // garbage that a failure must overwrite
    EXPECT_EQ(sim.CreateInstance(c.clsid, c.context, c.iid, &object), c.expected);
    if (c.expected == S_OK) {
      EXPECT_EQ(object, static_cast<IUnknown*>(&factory.product));
      // One reference for the owner and one for the caller, released just below.
      EXPECT_EQ(factory.product.refs, 2u);
      static_cast<IUnknown*>(object)->Release();
    } else {
      // A failure clears the out pointer instead of leaving the garbage.
      EXPECT_EQ(object, nullptr);
    }
    // After each case the counts are back where they started, so the platform gave back any
    // reference it took on the factory while creating.
    EXPECT_EQ(factory.refs, 2u);
    EXPECT_EQ(factory.product.refs, 1u);
  }

  ASSERT_EQ(sim.RevokeClassObject(cookie), S_OK);
  // Revoking releases the table's reference.
  EXPECT_EQ(factory.refs, 1u);
  void* object = nullptr;
  EXPECT_EQ(sim.CreateInstance(kClass, kInprocServer, IidOf<IUnknown>(), &object),
            REGDB_E_CLASSNOTREG);
  // A second revoke fails and does not release the factory again.
  EXPECT_TRUE(FAILED(sim.RevokeClassObject(cookie)));  // no second release
  EXPECT_EQ(factory.refs, 1u);
}

// --- Waiting and other windows -----------------------------------------------------

TEST_F(SimPlatformTest, SleepRunsActionsButLeavesMessagesAndTimersForTheLoop) {
  WindowHandle w = NewWindow();
  sim_.SetTimer(w, 1, 10);
  sim_.PostMessage(w, msg::User, 0, 0);
  std::vector<std::uint64_t> ran;
  sim_.At(15, [&] { ran.push_back(sim_.TickCount()); });
  sim_.At(40, [&] { ran.push_back(sim_.TickCount()); });

  // Sleep runs the action due at 15, leaves the one at 40 for later, and dispatches neither the
  // posted message nor the timer due at 10.
  sim_.Sleep(30);

  EXPECT_EQ(std::vector<std::uint64_t>{15}, ran);
  EXPECT_EQ(30u, sim_.TickCount());
  EXPECT_TRUE(log_.empty()) << "a sleeping thread handles no messages";
  sim_.ProcessPendingMessages();
  // The posted message comes before the timer, and both are logged at 30, when they were finally
  // dispatched.
  const std::vector<Seen> expected = {{w, msg::User, 0, 30}, {w, msg::Timer, 1, 30}};
  EXPECT_EQ(expected, log_) << "pumping dispatches what is waiting without moving time";
  EXPECT_EQ(30u, sim_.TickCount());
}

TEST_F(SimPlatformTest, ExternalWindowsAreListedAndCloseByDefault) {
  WindowHandle own = NewWindow();
  NewWindow(own);  // children are not top-level
  WindowHandle dialog = sim_.AddExternalWindow(L"#32770", 4242);

  const auto windows = sim_.TopLevelWindows();
  ASSERT_EQ(2u, windows.size());
  // Listing is top-down, newest first; the child window is left out because only top-level windows
  // count.
  EXPECT_EQ(dialog, windows[0].handle) << "the newest on top";
  EXPECT_EQ(L"#32770", windows[0].className);
  EXPECT_EQ(4242u, windows[0].processId);
  EXPECT_EQ(own, windows[1].handle);
  EXPECT_EQ(sim::SimPlatform::kWindowClassName, windows[1].className);
  EXPECT_EQ(sim_.ProcessId(), windows[1].processId);

  sim_.MakeTopMost(dialog);
  EXPECT_NE(0u, sim_.GetExStyle(dialog) & platform::exstyle::TopMost);
  // Nothing handles this outside window's close, so the default handling destroys it.
  sim_.SendMessage(dialog, msg::Close, 0, 0);
  EXPECT_FALSE(sim_.IsWindow(dialog));
}

}  // namespace
}  // namespace kxua
