// A deterministic, headless platform for tests. Time is virtual: it moves only when
// the message loop has nothing to do but wait (it then jumps to the next due timer
// or scheduled action) or when a test runs the loop for a span with RunFor. Posted
// messages come first, in order; then WM_QUIT; then timers and scheduled actions by
// due time, ties broken by the order in which they were armed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim_web_browser.h"

namespace kxua::sim {

using platform::Message;
using platform::Rect;
using platform::WindowHandle;

// One drawing operation recorded by the simulated canvas, in client coordinates.
struct DisplayItem {
  enum class Kind { Fill, Frame, Line, Text, Picture };
  Kind kind = Kind::Fill;
  Rect rect;                  // Line: from (left, top) to (right, bottom)
  platform::Color color = 0;
  platform::Font font;        // Text
  std::wstring text;          // Text: one laid-out line
  const platform::Bitmap* bitmap = nullptr;  // Picture
  std::uint8_t opacity = 255;                // Picture
  int penWidth = 1;                          // Frame
  Rect clip;                  // the clip in force
};

struct SimWindow {
  WindowHandle handle = 0;
  WindowHandle parent = 0;
  platform::WindowHandler* handler = nullptr;
  std::uint32_t exStyle = 0;
  Rect bounds;
  std::wstring title;
  bool visible = false;
  bool destroying = false;
  std::wstring className;
  std::uint32_t processId = 0;
  bool alphaEnabled = false;
  std::uint8_t alpha = 255;
  bool invalid = false;
  // The bounding rectangle of what was invalidated since the last paint (client
  // coordinates). The simulation still paints the whole window each time, so that
  // display lists stay complete; tests read this to see what a change repaints.
  Rect invalidArea;
  int invalidations = 0;  // requests to repaint, whole or in part, since creation
  bool tracksLeave = false;
  std::vector<DisplayItem> displayList;  // of the latest paint
  platform::AccessibleSource* accessibleSource = nullptr;
};

// An event raised for assistive technology, and when.
struct RaisedAccessibleEvent {
  WindowHandle window = 0;
  platform::AccessibleEvent event = platform::AccessibleEvent::Alert;
  int child = 0;
  std::uint64_t tick = 0;
};

class SimPlatform final : public platform::Platform {
 public:
  // The virtual clock starts at tick 0, which is this moment in Unix time.
  static constexpr std::int64_t kDefaultStartUnixTime = 1796083200;  // 2026-12-01
  // The simulated process, and the class of the windows it creates.
  static constexpr std::uint32_t kProcessId = 1000;
  static constexpr wchar_t kWindowClassName[] = L"KXUAWindow";

  SimPlatform();
  ~SimPlatform() override;
  SimPlatform(const SimPlatform&) = delete;
  SimPlatform& operator=(const SimPlatform&) = delete;

  // --- Test controls ---------------------------------------------------------
  // Runs `action` on the loop's thread once virtual time reaches now + delayMs, as
  // the dispatch of a thread message (kActionMessage).
  void At(std::uint64_t delayMs, std::function<void()> action);
  // Dispatches everything that is due up to now + ms, then sets the clock there.
  void RunFor(std::uint64_t ms);
  // How many RunFor loops are running: the loops nested in a handler (the system's
  // move loop, a question box, ProcessPendingMessages, a test's or a product's own).
  int LoopsRunning() const { return loopsRunning_; }
  // True once GetMessage found nothing posted, due or scheduled: on a real system
  // it would have waited forever. GetMessage then returns 0 to end the loop.
  bool Deadlocked() const { return deadlocked_; }

  // The desktop: a 1920 x 1080 screen with a 40-pixel taskbar at the bottom, an
  // empty foreground, a shell that accepts notifications, Windows 7, high contrast
  // off, 96 pixels per inch.
  static constexpr platform::Size kDefaultScreen{1920, 1080};
  static constexpr Rect kDefaultTaskbar{0, 1040, 1920, 1080};
  void SetScreen(platform::Size size) { screen_ = size; }
  void SetTaskbar(std::optional<Rect> rect) { taskbar_ = rect; }
  void SetForeground(std::optional<platform::ForegroundWindow> window) { foreground_ = window; }
  void SetNotificationState(std::optional<int> state) { notificationState_ = state; }
  void SetSystemVersion(const platform::SystemVersion& version) { version_ = version; }
  // High contrast: off, or on with `colors` (such as platform::kHighContrastBlack).
  void SetHighContrast(std::optional<platform::SystemColors> colors) { highContrast_ = colors; }
  // The screen's pixels per inch, as the system would report them to the process.
  void SetScreenDpi(int dpi) { screenDpi_ = dpi; }
  // Positions the user drags the window through in the next system move loop (a
  // WM_SYSCOMMAND move that reaches DefaultHandling), each proposed to the window
  // after the loop has served what was posted to the thread. The button is then
  // held down `holdMs` longer, the loop serving what falls due meanwhile, before it
  // is released.
  void ScriptDrag(std::vector<std::pair<int, int>> positions, std::uint64_t holdMs = 0) {
    drag_ = std::move(positions);
    dragHoldMs_ = holdMs;
  }

  const SimWindow* FindWindow(WindowHandle window) const;
  const std::map<WindowHandle, SimWindow>& Windows() const { return windows_; }
  std::size_t WindowCount() const { return windows_.size(); }
  std::size_t TimerCount() const { return timers_.size(); }
  std::size_t PendingMessageCount();

  void SetRegistryString(platform::RegistryRoot root, const std::wstring& key,
                         const std::wstring& name, const std::wstring& value);
  void SetRegistryNumber(platform::RegistryRoot root, const std::wstring& key,
                         const std::wstring& name, std::uint32_t value);
  void SetKnownFolder(platform::KnownFolder folder, const std::wstring& path);

  struct Question {
    std::wstring title;
    std::wstring text;
  };
  const std::vector<Question>& Questions() const { return questions_; }
  void SetAnswer(platform::Answer answer) { answer_ = answer; }
  // How long the user reads a question box before answering it; the box's own loop
  // serves what falls due meanwhile, as the system's does. 0 (the default) answers
  // at once, without a loop.
  void SetQuestionTime(std::uint64_t ms) { questionMs_ = ms; }
  const std::vector<std::wstring>& DebugLines() const { return debugLines_; }
  int DebuggerBreaks() const { return debuggerBreaks_; }

  // A top-level window that the library did not create: a dialog the system shows
  // for this process, or a window of another process. The system's default handling
  // serves it, so a close message destroys it.
  WindowHandle AddExternalWindow(const std::wstring& className, std::uint32_t processId);
  void SetWindowsDirectory(const std::wstring& path) { windowsDirectory_ = path; }
  void SetCurrentDirectory(const std::wstring& path) { currentDirectory_ = path; }
  // Every folder the shell was asked to show, in order.
  const std::vector<std::wstring>& OpenedFolders() const { return openedFolders_; }
  // Everything the shell was asked to open, in order.
  const std::vector<std::wstring>& ShellOpened() const { return shellOpened_; }
  // Mouse input at client coordinates of `window`, delivered at once as the system
  // would: a leave to the window the mouse left (when it asked for one), the cursor
  // query, then the move or button message. Window 0 moves the mouse off every window.
  // A press activates the window first (see Activate).
  void MouseMove(WindowHandle window, int x, int y);
  void MouseDown(WindowHandle window, int x, int y);
  void MouseUp(WindowHandle window, int x, int y);
  void Click(WindowHandle window, int x, int y);
  // Delivers msg::Paint to every invalid window now.
  void PaintPending();
  platform::Cursor CurrentCursor() const { return cursor_; }
  WindowHandle Captured() const { return capture_; }
  // The display list of the latest paint of `window`; empty for an unknown window.
  const std::vector<DisplayItem>& DisplayList(WindowHandle window) const;

  // --- Windowing ---------------------------------------------------------------
  WindowHandle CreateWindow(const platform::WindowSpec& params,
                            platform::WindowHandler* handler) override;
  void DestroyWindow(WindowHandle window) override;
  bool IsWindow(WindowHandle window) override;
  std::intptr_t DefaultHandling(const Message& message) override;
  std::uint32_t GetExStyle(WindowHandle window) override;
  void SetExStyle(WindowHandle window, std::uint32_t exStyle) override;
  Rect GetBounds(WindowHandle window) override;
  void SetBounds(WindowHandle window, const Rect& bounds) override;
  bool IsVisible(WindowHandle window) override;
  void Show(WindowHandle window) override;
  void Hide(WindowHandle window) override;
  // Always true: the window is checked at dispatch, as the window table belongs to
  // the loop's thread and posts may come from any thread.
  bool PostMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  std::intptr_t SendMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wParam,
                            std::intptr_t lParam) override;
  std::uint32_t RegisterMessage(const std::wstring& name) override;
  void PostQuit(int exitCode) override;
  int GetMessage(Message& message) override;
  void TranslateMessage(const Message&) override {}
  std::intptr_t DispatchMessage(const Message& message) override;
  bool SetTimer(WindowHandle window, std::uintptr_t id, std::uint32_t intervalMs) override;
  void KillTimer(WindowHandle window, std::uintptr_t id) override;
  // In creation order, the newest on top.
  std::vector<platform::TopLevelWindow> TopLevelWindows() override;
  void MakeTopMost(WindowHandle window) override;
  // Dispatches what is posted or due now; time does not move.
  void ProcessPendingMessages() override { RunFor(0); }
  bool KeyHeld(std::uint32_t virtualKey) override { return heldKeys_.count(virtualKey) != 0; }
  // The keyboard as the next messages find it: `virtualKey` held down or not.
  void SetKeyHeld(std::uint32_t virtualKey, bool held);
  // The window the user works in, whose thread is the foreground's: the loop's
  // thread stands for the product's, so every window here may be it.
  WindowHandle ActiveWindow() override { return active_; }
  // The user activates the top-level window of `window` (clicks it, or a screen
  // reader moves there): the window left and the window entered hear
  // msg::Activate, as on the system. A window that does not activate
  // (exstyle::NoActivate), and no window, are refused: false.
  bool Activate(WindowHandle window, std::uintptr_t how = platform::activation::Active);
  // The user turns to a window of another program: the active window is left.
  void Deactivate();

  // --- Graphics ------------------------------------------------------------------
  void Invalidate(WindowHandle window) override;
  void InvalidateArea(WindowHandle window, const Rect& area) override;
  void RedrawNow(WindowHandle window) override;
  void PaintWindow(WindowHandle window,
                   const std::function<void(platform::Canvas&)>& paint) override;
  void SetAlpha(WindowHandle window, bool enabled, std::uint8_t alpha) override;
  void TrackMouseLeave(WindowHandle window) override;
  void SetCursor(platform::Cursor cursor) override { cursor_ = cursor; }
  void SetCapture(WindowHandle window) override;
  void ReleaseCapture() override { SetCapture(0); }
  platform::Point ClientToScreen(WindowHandle window, platform::Point point) override;
  // The simulation has no pixels, so the capture draws the display lists of the
  // window and its shown children, children above their parent, on white: fills,
  // frames, lines and pictures as a screen would show them, and each character of
  // a text as a block of its colour in its cell (there are no glyphs). Enough to
  // see a layout and to check colours at known places; not what Windows draws.
  std::optional<platform::Bitmap> CaptureWindow(WindowHandle window) override;
  // The simulation keeps nothing between paints; it counts the calls.
  void ReleaseCaches() override { ++cachesReleased_; }
  int CachesReleased() const { return cachesReleased_; }

  // --- Clock ---------------------------------------------------------------------
  std::uint64_t TickCount() override { return now_; }
  std::int64_t UnixTime() override {
    return startUnixTime_ + static_cast<std::int64_t>(now_ / 1000);
  }
  // Moves the clock on by `ms`. Scheduled actions falling due meanwhile run, as they
  // stand for what other threads and processes do while this one sleeps; timers and
  // posted messages wait for the loop.
  void Sleep(std::uint32_t ms) override;

  // --- Text metrics --------------------------------------------------------------
  // Fixed metrics, so that layouts come out exact in tests: every character is
  // half the font's pixel height wide (rounded up, one more when bold), and a
  // line is the pixel height plus a quarter for leading (rounded up).
  platform::Size MeasureText(const platform::Font& font, const std::wstring& text) override;
  static int CharWidth(const platform::Font& font);
  static int LineHeight(const platform::Font& font);

  // --- Desktop -------------------------------------------------------------------
  platform::Size ScreenSize() override { return screen_; }
  std::optional<Rect> TaskbarRect() override { return taskbar_; }
  std::optional<platform::ForegroundWindow> GetForegroundWindow() override { return foreground_; }
  std::optional<int> QueryUserNotificationState() override { return notificationState_; }
  platform::SystemVersion GetSystemVersion() override { return version_; }
  std::optional<platform::SystemColors> HighContrastColors() override { return highContrast_; }
  int ScreenDpi() override { return screenDpi_; }

  // --- COM -----------------------------------------------------------------------
  HRESULT CreateInstance(const CLSID& clsid, DWORD classContext, const IID& iid,
                         void** object) override;
  HRESULT Run(IUnknown* object) override;
  HRESULT RegisterClassObject(const CLSID& clsid, IUnknown* factory, DWORD& cookie) override;
  HRESULT RevokeClassObject(DWORD cookie) override;

  // --- Registry and system -------------------------------------------------------
  std::optional<std::wstring> ReadString(platform::RegistryRoot root, const std::wstring& key,
                                         const std::wstring& name,
                                         std::size_t maxChars) override;
  std::optional<std::uint32_t> ReadNumber(platform::RegistryRoot root, const std::wstring& key,
                                          const std::wstring& name) override;
  std::wstring GetKnownFolder(platform::KnownFolder folder) override;
  void DebugOutput(const std::wstring& text) override { debugLines_.push_back(text); }
  platform::Answer AskQuestion(const std::wstring& title, const std::wstring& text) override;
  void BreakIntoDebugger() override { ++debuggerBreaks_; }
  std::optional<std::wstring> DescribeError(HRESULT code) override;
  std::uint32_t ProcessId() override { return kProcessId; }
  std::wstring WindowsDirectory() override { return windowsDirectory_; }
  std::wstring CurrentDirectory() override { return currentDirectory_; }
  // Records the request; the shell always obliges.
  bool ShellOpenFolder(const std::wstring& path) override;
  // Records the request; the shell always obliges.
  bool ShellOpen(const std::wstring& target) override;

  // --- Modules and images -----------------------------------------------------
  // Resources of a simulated module by type (upper case, such as L"PNG") and id.
  using Resources = std::map<std::pair<std::wstring, std::uint32_t>, std::vector<std::uint8_t>>;
  // Makes `resources` loadable as the module `name`: a bare file name or a full
  // path, matched case-insensitively against what LoadModule is given. Adding a
  // name again replaces its resources.
  void AddModule(const std::wstring& name, Resources resources);
  // Loads not yet matched by an unload, over all modules.
  int LoadedModuleCount() const;
  // Every successful load of the module `name` so far, unloaded or not.
  int ModuleLoads(const std::wstring& name) const;
  platform::ModuleHandle LoadModule(const std::wstring& path) override;
  void UnloadModule(platform::ModuleHandle module) override;
  std::optional<std::vector<std::uint8_t>> ReadResource(platform::ModuleHandle module,
                                                        std::uint32_t id,
                                                        const std::wstring& type) override;
  // Makes `function` the export `name` of the module `module` (named as for
  // AddModule), adding the module without resources when it is not known yet.
  void AddModuleFunction(const std::wstring& module, const std::string& name, void* function);
  void* FindFunction(platform::ModuleHandle module, const char* name) override;
  // libpng, with the same refusals as the system's decoder.
  std::optional<platform::Bitmap> DecodePng(const std::uint8_t* data, std::size_t size) override;
  // libpng as well.
  std::vector<std::uint8_t> EncodePng(const platform::Bitmap& bitmap) override;

  // --- Files ---------------------------------------------------------------------
  // An in-memory file system. Paths compare as on Windows: letter case ignored and
  // "/" the same as "\\".
  void SetFile(const std::wstring& path, std::vector<std::uint8_t> content);
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::wstring& path) override;
  bool PathExists(const std::wstring& path) override;
  // How many reads were asked for `path`, found or not.
  int FileReads(const std::wstring& path) const;

  // --- Accessibility -------------------------------------------------------------
  void SetAccessibleSource(WindowHandle window, platform::AccessibleSource* source) override;
  void RaiseAccessibleEvent(WindowHandle window, platform::AccessibleEvent event, int child) override;
  // What assistive technology reads of `window` now, as a screen reader asks it;
  // nothing when the window is gone or left to the system's default.
  std::optional<platform::AccessibleNode> AccessibleTree(WindowHandle window);
  // A screen reader's request for the default action of child `child` (from 0) of
  // `window`; false when the window or its source refused.
  bool DoDefaultAction(WindowHandle window, std::size_t child);
  // Every event raised, in order.
  const std::vector<RaisedAccessibleEvent>& AccessibleEvents() const { return accessibleEvents_; }

  // --- Web browsers -------------------------------------------------------------
  // Scripted browsers (SimWebBrowser); with SetWebBrowserMissing none can be made.
  std::unique_ptr<platform::WebBrowser> CreateWebBrowser(platform::WindowHandle parent,
                                                         const Rect& bounds,
                                                         platform::WebBrowserEvents& events) override;
  void SetWebBrowserMissing(bool missing) { webBrowserMissing_ = missing; }
  // The browser made last, while it lives; null otherwise.
  SimWebBrowser* LastWebBrowser() const { return *lastWebBrowser_; }

 private:
  // When a timer or action is due; the earlier due time first, then the earlier
  // armed. Orders are unique, so this orders everything waiting strictly.
  struct Due {
    std::uint64_t due;
    std::uint64_t order;
    friend bool operator<(const Due& a, const Due& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    }
  };
  using TimerKey = std::pair<WindowHandle, std::uintptr_t>;  // window, timer id
  struct Timer {
    std::uint32_t interval;
    Due due;
  };
  struct ClassEntry {
    CLSID clsid;
    IUnknown* factory;
  };
  using RegistryKey = std::pair<int, std::wstring>;  // root, lower-case "key\name"
  struct RegistryValue {
    std::optional<std::wstring> text;
    std::optional<std::uint32_t> number;
  };

  static constexpr std::uint32_t kActionMessage = 0xBFFF;  // top of the WM_APP range

  // Takes the next posted message or WM_QUIT; false when there is neither.
  bool TakePosted(Message& message);
  // Moves time to the next timer or action due no later than `limit` and fills
  // `message` with its message. False when none is due.
  bool TakeDue(std::uint64_t limit, Message& message);
  void RemoveTimer(std::map<TimerKey, Timer>::iterator timer);
  void DestroyTree(WindowHandle window);
  // Takes the paint message of the first invalid window; false when none is.
  bool TakePaint(Message& message);
  void MouseMessage(WindowHandle window, std::uint32_t id, int x, int y);
  SimWindow* Live(WindowHandle window);
  static RegistryKey MakeRegistryKey(platform::RegistryRoot root, const std::wstring& key,
                                     const std::wstring& name);

  std::uint64_t now_ = 0;
  std::int64_t startUnixTime_ = kDefaultStartUnixTime;
  std::uint64_t nextOrder_ = 0;
  WindowHandle nextHandle_ = 0x10000;
  bool deadlocked_ = false;
  int loopsRunning_ = 0;

  std::map<WindowHandle, SimWindow> windows_;
  // Timers by window and id, and the same in the order they fall due; actions in
  // that order too. Ordered containers keep each step of the loop logarithmic
  // however much is scheduled.
  std::map<TimerKey, Timer> timers_;
  std::map<Due, TimerKey> timerQueue_;
  std::map<Due, std::function<void()>> actions_;
  std::deque<std::function<void()>> ready_;  // due actions waiting for their dispatch

  std::mutex queueMutex_;  // posted messages may come from any thread
  std::deque<Message> posted_;
  std::optional<int> quitCode_;

  platform::Size screen_ = kDefaultScreen;
  std::optional<Rect> taskbar_ = kDefaultTaskbar;
  std::optional<platform::ForegroundWindow> foreground_;
  std::optional<int> notificationState_ = 5;
  std::optional<platform::SystemColors> highContrast_;
  int screenDpi_ = 96;
  platform::SystemVersion version_;
  std::vector<std::pair<int, int>> drag_;
  std::uint64_t dragHoldMs_ = 0;

  std::map<std::wstring, std::uint32_t> registeredMessages_;
  std::vector<ClassEntry> classes_;  // index + 1 is the cookie; revoked entries are null
  std::map<RegistryKey, RegistryValue> registry_;
  std::map<int, std::wstring> knownFolders_;
  std::vector<Question> questions_;
  platform::Answer answer_ = platform::Answer::No;
  std::uint64_t questionMs_ = 0;
  std::vector<std::wstring> debugLines_;
  int debuggerBreaks_ = 0;
  struct SimModule {
    platform::ModuleHandle handle;
    Resources resources;
    int loads = 0;
    std::map<std::string, void*> functions;
    int totalLoads = 0;
  };
  std::map<std::wstring, SimModule> modules_;  // by lower-case name
  SimModule& ModuleEntry(const std::wstring& name);
  std::wstring windowsDirectory_ = L"C:\\Windows";
  std::wstring currentDirectory_ = L"C:\\Users\\Public";
  std::vector<std::wstring> openedFolders_;
  std::vector<std::wstring> shellOpened_;
  bool webBrowserMissing_ = false;
  std::shared_ptr<SimWebBrowser*> lastWebBrowser_ = std::make_shared<SimWebBrowser*>(nullptr);
  static std::wstring FileKey(const std::wstring& path);
  std::map<std::wstring, std::vector<std::uint8_t>> files_;  // by FileKey
  std::map<std::wstring, int> fileReads_;

  int cachesReleased_ = 0;
  platform::Cursor cursor_ = platform::Cursor::Arrow;
  WindowHandle capture_ = 0;
  WindowHandle mouseWindow_ = 0;
  WindowHandle active_ = 0;
  std::set<std::uint32_t> heldKeys_;
  std::vector<RaisedAccessibleEvent> accessibleEvents_;
};

// Installs a fresh simulation as the current platform for the lifetime of a test.
class ScopedSimPlatform {
 public:
  ScopedSimPlatform() { platform::Install(&sim_); }
  ~ScopedSimPlatform() { platform::Install(nullptr); }
  SimPlatform& operator*() { return sim_; }
  SimPlatform* operator->() { return &sim_; }

 private:
  SimPlatform sim_;
};

}  // namespace kxua::sim
