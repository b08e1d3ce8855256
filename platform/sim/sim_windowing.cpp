// Windows, messages, timers and the message loop of the simulation.
#include <algorithm>
#include <utility>
#include <cwctype>

#include "platform/sim/sim_platform.h"

namespace kxua::sim {

namespace {
// Registered message ids live in the range the system reserves for them.
constexpr std::uint32_t kFirstRegisteredMessage = 0xC000;
// The system raises shorter timer intervals to this.
constexpr std::uint32_t kMinimumTimerInterval = 10;
}  // namespace

SimPlatform::SimPlatform() = default;

// Releases the reference taken for each factory not yet revoked.
SimPlatform::~SimPlatform() {
  for (ClassEntry& entry : classes_)
    if (entry.factory != nullptr) entry.factory->Release();
}

// Null for a handle never made or already destroyed. Callers look the window up again after a
// handler runs, because the handler may have destroyed it.
SimWindow* SimPlatform::Live(WindowHandle window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const SimWindow* SimPlatform::FindWindow(WindowHandle window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

WindowHandle SimPlatform::CreateWindow(const platform::WindowSpec& params,
                                       platform::WindowHandler* handler) {
  // Handle 0 means failure here and "no parent" in params. nextHandle_ only grows, so a destroyed
  // window's handle is not given out again.
  if (handler == nullptr || (params.parent != 0 && Live(params.parent) == nullptr)) return 0;
  SimWindow window;
  window.handle = nextHandle_++;
  window.parent = params.parent;
  window.handler = handler;
  window.exStyle = params.exStyle;
  window.bounds = params.bounds;
  window.title = params.title;
  window.className = kWindowClassName;
  window.processId = kProcessId;
  windows_.emplace(window.handle, window);
  return window.handle;
}

// Stands for another program's window: visible, with no parent and no handler, so DispatchMessage
// gives it DefaultHandling.
WindowHandle SimPlatform::AddExternalWindow(const std::wstring& className,
                                            std::uint32_t processId) {
  SimWindow window;
  window.handle = nextHandle_++;
  window.className = className;
  window.processId = processId;
  window.visible = true;
  windows_.emplace(window.handle, window);
  return window.handle;
}

void SimPlatform::DestroyWindow(WindowHandle window) {
  SimWindow* w = Live(window);
  // A window hearing of its destruction may ask for it again: once is enough.
  if (w != nullptr && !w->destroying) DestroyTree(window);
}

// destroying is set before the handler hears Destroy, so a DestroyWindow from inside it returns at
// once. Children are gathered first because each recursive call erases from windows_, which the
// loop would still be walking.
void SimPlatform::DestroyTree(WindowHandle window) {
  // Like the system: the window hears of it first, then its children go.
  if (SimWindow* w = Live(window)) {
    w->destroying = true;
    if (w->handler != nullptr) w->handler->HandleMessage({window, platform::msg::Destroy, 0, 0});
  }
  std::vector<WindowHandle> children;
  for (const auto& [handle, w] : windows_)
    if (w.parent == window) children.push_back(handle);
  for (WindowHandle child : children) DestroyTree(child);
  // No Inactive message is sent here; afterwards nothing is active.
  if (active_ == window) active_ = 0;
  // Timers are keyed by (window, id), so this window's timers form one run starting at
  // lower_bound({window, 0}). The iterator is advanced before RemoveTimer erases its entry.
  for (auto timer = timers_.lower_bound({window, 0});
       timer != timers_.end() && timer->first.first == window;)
    RemoveTimer(timer++);
  windows_.erase(window);
}

bool SimPlatform::IsWindow(WindowHandle window) { return Live(window) != nullptr; }

// Close destroys the window. A SysCommand whose wParam, with its low four bits masked off, is Move
// plays back the scripted drag. Anything else is ignored, and the result is always 0.
std::intptr_t SimPlatform::DefaultHandling(const Message& message) {
  if (message.id == platform::msg::Close) DestroyWindow(message.window);
  if (message.id == platform::msg::SysCommand &&
      (message.wParam & 0xFFF0) == platform::syscommand::Move) {
    // The system's move loop: the window is proposed each position the user drags
    // it through, and the handler that sent the command is still on the stack. The
    // loop serves what the thread was posted meanwhile.
    const std::uint64_t hold = std::exchange(dragHoldMs_, 0);
    // Each point is a new top-left, and the current size is kept: bounds 200 by 80 dragged to
    // (100, 50) become {100, 50, 300, 130}. Before each step, RunFor(0) serves the queue without
    // advancing time.
    for (const auto& [x, y] : std::exchange(drag_, {})) {
      RunFor(0);
      const Rect bounds = GetBounds(message.window);
      SetBounds(message.window, {x, y, x + bounds.Width(), y + bounds.Height()});
    }
    // Keeps the move loop open a while after the last position, with the sender's handler still on
    // the stack.
    if (hold != 0) RunFor(hold);
  }
  return 0;
}

std::uint32_t SimPlatform::GetExStyle(WindowHandle window) {
  const SimWindow* w = Live(window);
  return w ? w->exStyle : 0;
}

void SimPlatform::SetExStyle(WindowHandle window, std::uint32_t exStyle) {
  if (SimWindow* w = Live(window)) w->exStyle = exStyle;
}

Rect SimPlatform::GetBounds(WindowHandle window) {
  const SimWindow* w = Live(window);
  return w ? w->bounds : Rect{};
}

// The handler may edit the WindowPos during WindowPosChanging, and its final x, y, cx and cy
// become the bounds. Old 100 by 50, edited to 120 by 50: the window is invalidated and hears
// WindowPosChanged.
void SimPlatform::SetBounds(WindowHandle window, const Rect& bounds) {
  SimWindow* w = Live(window);
  if (w == nullptr) return;
  // As the system does, the window may change the proposal first.
  platform::WindowPos pos{window, 0, bounds.left, bounds.top, bounds.Width(), bounds.Height(), 0};
  w->handler->HandleMessage(
      {window, platform::msg::WindowPosChanging, 0, reinterpret_cast<std::intptr_t>(&pos)});
  // The handler may have destroyed the window during WindowPosChanging.
  if ((w = Live(window)) == nullptr) return;
  const Rect old = w->bounds;
  // A window that grows needs painting in what it gained; here, as a whole.
  w->bounds = {pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  if (pos.cx > old.Width() || pos.cy > old.Height()) Invalidate(window);
  // Unchanged bounds send no WindowPosChanged.
  if (w->bounds == old) return;
  w->handler->HandleMessage(
      {window, platform::msg::WindowPosChanged, 0, reinterpret_cast<std::intptr_t>(&pos)});
}

bool SimPlatform::IsVisible(WindowHandle window) {
  const SimWindow* w = Live(window);
  return w != nullptr && w->visible;
}

void SimPlatform::Show(WindowHandle window) {
  SimWindow* w = Live(window);
  if (w == nullptr || w->visible) return;
  w->visible = true;
  // As on the system, what comes into view needs painting: the window and all it
  // holds (windows inside hidden ones wait for their paint until they show).
  std::vector<WindowHandle> exposed{window};
  // The descendants are walked with an explicit stack, scanning the whole table for each handle's
  // children.
  while (!exposed.empty()) {
    const WindowHandle handle = exposed.back();
    exposed.pop_back();
    Invalidate(handle);
    for (const auto& [child, c] : windows_)
      if (c.parent == handle) exposed.push_back(child);
  }
}

void SimPlatform::Hide(WindowHandle window) {
  if (SimWindow* w = Live(window)) w->visible = false;
  // Hiding the active window sends it Inactive and leaves nothing active.
  if (window == active_) Deactivate();
}

bool SimPlatform::PostMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wParam,
                              std::intptr_t lParam) {
  // Other threads may post; the window table belongs to the loop's thread, so the
  // window is checked when the message is dispatched, as on a real system.
  std::lock_guard<std::mutex> lock(queueMutex_);
  // Accepted whatever the handle; a message for a dead window is dropped by DispatchMessage.
  posted_.push_back({window, id, wParam, lParam});
  return true;
}

std::intptr_t SimPlatform::SendMessage(WindowHandle window, std::uint32_t id,
                                       std::uintptr_t wParam, std::intptr_t lParam) {
  // The handler runs now, on the caller's stack, bypassing the queue and ahead of anything posted.
  return DispatchMessage({window, id, wParam, lParam});
}

std::uint32_t SimPlatform::RegisterMessage(const std::wstring& name) {
  if (name.empty()) return 0;
  // The system ignores case in these names.
  std::wstring folded = name;
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(c));
  // Ids follow first registration from 0xC000: first name 0xC000, second 0xC001. A name seen
  // before, in any case, gets its old id back because emplace keeps the existing entry.
  auto [it, added] = registeredMessages_.emplace(
      folded, kFirstRegisteredMessage + static_cast<std::uint32_t>(registeredMessages_.size()));
  return it->second;
}

void SimPlatform::PostQuit(int exitCode) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  // Only the last code is kept. TakePosted delivers it only once no posted message is left.
  quitCode_ = exitCode;
}

std::size_t SimPlatform::PendingMessageCount() {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return posted_.size();
}

bool SimPlatform::TakePosted(Message& message) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  if (!posted_.empty()) {
    message = posted_.front();
    posted_.pop_front();
    return true;
  }
  if (quitCode_) {
    // The quit code travels in wParam and is consumed, so it is delivered once.
    message = {0, platform::msg::Quit, static_cast<std::uintptr_t>(*quitCode_), 0};
    quitCode_.reset();
    return true;
  }
  return false;
}

bool SimPlatform::TakeDue(std::uint64_t limit, Message& message) {
  // Considers only timers and actions due by limit and takes the earlier by their Due keys, which
  // carry the counter nextOrder_ beside the time.
  const bool haveTimer = !timerQueue_.empty() && timerQueue_.begin()->first.due <= limit;
  const bool haveAction = !actions_.empty() && actions_.begin()->first.due <= limit;
  if (haveAction && (!haveTimer || actions_.begin()->first < timerQueue_.begin()->first)) {
    // Delivered as a thread message, so the action runs where a product's own
    // handler would: inside DispatchMessage of the loop that is running.
    const auto action = actions_.begin();
    // The clock moves forward to the due time, never back.
    now_ = std::max(now_, action->first.due);
    ready_.push_back(std::move(action->second));
    actions_.erase(action);
    message = {0, kActionMessage, 0, 0};
    return true;
  }
  if (haveTimer) {
    const TimerKey key = timerQueue_.begin()->second;
    Timer& timer = timers_.at(key);
    now_ = std::max(now_, timer.due.due);
    timerQueue_.erase(timerQueue_.begin());
    // Rescheduled from now, not from the old due time, so a late timer does not fire in a burst.
    // Interval 10, due at 20 and taken at 35, is next due at 45.
    timer.due = {now_ + timer.interval, nextOrder_++};
    timerQueue_.emplace(timer.due, key);
    message = {key.first, platform::msg::Timer, key.second, 0};
    return true;
  }
  return false;
}

// Takes posted messages, then paints, then the next timer or action however far ahead, jumping the
// clock to it.
int SimPlatform::GetMessage(Message& message) {
  for (;;) {
    if (TakePosted(message)) return message.id == platform::msg::Quit ? 0 : 1;
    if (TakePaint(message)) return 1;
    if (TakeDue(UINT64_MAX, message)) return 1;
    // With nothing left, it sets deadlocked_ and ends the loop with Quit, code 0, instead of
    // blocking forever.
    deadlocked_ = true;
    message = {0, platform::msg::Quit, 0, 0};
    return 0;
  }
}

std::intptr_t SimPlatform::DispatchMessage(const Message& message) {
  // TakeDue appends to ready_ and each action message takes the front, so actions run in the order
  // they came due.
  if (message.window == 0 && message.id == kActionMessage && !ready_.empty()) {
    std::function<void()> action = std::move(ready_.front());
    ready_.pop_front();
    action();
    return 0;
  }
  SimWindow* w = Live(message.window);
  if (w == nullptr) return 0;
  if (w->handler == nullptr) return DefaultHandling(message);  // an external window
  return w->handler->HandleMessage(message);
}

// A nested loop serving posted messages and paints before each due item, which must fall within ms
// of the start. The clock then ends at least at that end.
void SimPlatform::RunFor(std::uint64_t ms) {
  const std::uint64_t end = now_ + ms;
  ++loopsRunning_;
  Message message;
  for (;;) {
    if (TakePosted(message)) {
      if (message.id == platform::msg::Quit) {  // leave it for the loop that owns it
        // Posted again so the outer GetMessage loop receives it.
        PostQuit(static_cast<int>(message.wParam));
        break;
      }
      DispatchMessage(message);
      continue;
    }
    if (TakePaint(message)) {
      DispatchMessage(message);
      continue;
    }
    // Stops when nothing is posted, nothing needs painting and nothing is due by end.
    if (!TakeDue(end, message)) break;
    DispatchMessage(message);
  }
  --loopsRunning_;
  now_ = std::max(now_, end);
}

void SimPlatform::At(std::uint64_t delayMs, std::function<void()> action) {
  // The action runs through the loop as a thread message, or directly under Sleep.
  actions_.emplace(Due{now_ + delayMs, nextOrder_++}, std::move(action));
}

bool SimPlatform::SetTimer(WindowHandle window, std::uintptr_t id, std::uint32_t intervalMs) {
  if (Live(window) == nullptr) return false;
  // Setting an existing (window, id) timer replaces it, restarting its interval.
  KillTimer(window, id);
  // Intervals under 10 are raised: 0 or 5 become 10. The first tick is one interval after now.
  const std::uint32_t interval = std::max(intervalMs, kMinimumTimerInterval);
  const Timer timer{interval, {now_ + interval, nextOrder_++}};
  timers_.emplace(TimerKey{window, id}, timer);
  timerQueue_.emplace(timer.due, TimerKey{window, id});
  return true;
}

void SimPlatform::KillTimer(WindowHandle window, std::uintptr_t id) {
  const auto timer = timers_.find({window, id});
  if (timer != timers_.end()) RemoveTimer(timer);
}

void SimPlatform::RemoveTimer(std::map<TimerKey, Timer>::iterator timer) {
  // Erasing from both maps keeps them matched; each Due carries its own order number.
  timerQueue_.erase(timer->second.due);
  timers_.erase(timer);
}

std::vector<platform::TopLevelWindow> SimPlatform::TopLevelWindows() {
  std::vector<platform::TopLevelWindow> result;
  // Walks handles from highest to lowest, so the most recently created window comes first; only
  // parentless windows are listed.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (it->second.parent == 0)
      result.push_back({it->first, it->second.className, it->second.processId});
  return result;
}

void SimPlatform::MakeTopMost(WindowHandle window) {
  if (SimWindow* w = Live(window)) w->exStyle |= platform::exstyle::TopMost;
}

// Runs no loop: only At actions due within ms run, in order, on this stack. Actions they schedule
// within that span run too. Posted messages, paints and timers wait, though the clock passes their
// due times.
void SimPlatform::Sleep(std::uint32_t ms) {
  const std::uint64_t end = now_ + ms;
  while (!actions_.empty() && actions_.begin()->first.due <= end) {
    const auto action = actions_.begin();
    now_ = std::max(now_, action->first.due);
    std::function<void()> run = std::move(action->second);
    actions_.erase(action);
    run();
  }
  now_ = std::max(now_, end);
}

void SimPlatform::SetKeyHeld(std::uint32_t virtualKey, bool held) {
  if (held)
    heldKeys_.insert(virtualKey);
  else
    heldKeys_.erase(virtualKey);
}

bool SimPlatform::Activate(WindowHandle window, std::uintptr_t how) {
  SimWindow* w = Live(window);
  while (w != nullptr && w->parent != 0) w = Live(w->parent);
  if (w == nullptr || (w->exStyle & platform::exstyle::NoActivate) != 0) return false;
  const WindowHandle top = w->handle;
  // Already active: no messages.
  if (top == active_) return true;
  // The previous window hears Inactive before the new one hears Activate, with how in wParam.
  Deactivate();
  active_ = top;
  DispatchMessage({top, platform::msg::Activate, how, 0});
  return true;
}

void SimPlatform::Deactivate() {
  // active_ is cleared before the message, so its handler sees no active window.
  const WindowHandle left = std::exchange(active_, 0);
  if (Live(left) != nullptr) DispatchMessage({left, platform::msg::Activate, platform::activation::Inactive, 0});
}

void SimPlatform::SetAccessibleSource(WindowHandle window, platform::AccessibleSource* source) {
  if (SimWindow* w = Live(window)) w->accessibleSource = source;
}

void SimPlatform::RaiseAccessibleEvent(WindowHandle window, platform::AccessibleEvent event, int child) {
  // Stamped with simulated time; dropped for a dead window.
  if (Live(window) != nullptr) accessibleEvents_.push_back({window, event, child, now_});
}

std::optional<platform::AccessibleNode> SimPlatform::AccessibleTree(WindowHandle window) {
  SimWindow* w = Live(window);
  if (w == nullptr || w->accessibleSource == nullptr) return std::nullopt;
  return w->accessibleSource->AccessibleTree();
}

bool SimPlatform::DoDefaultAction(WindowHandle window, std::size_t child) {
  SimWindow* w = Live(window);
  // False without a window, without a source, or when the source refuses.
  return w != nullptr && w->accessibleSource != nullptr && w->accessibleSource->DoDefaultAction(child);
}

}  // namespace kxua::sim
