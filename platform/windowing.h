// Top-level and child windows, their styles, messages, timers and the thread's
// message loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace kxua::platform {

// Extended window styles.
namespace exstyle {
inline constexpr std::uint32_t TopMost = 0x00000008;
inline constexpr std::uint32_t ToolWindow = 0x00000080;
inline constexpr std::uint32_t Layered = 0x00080000;
inline constexpr std::uint32_t Composited = 0x02000000;
inline constexpr std::uint32_t NoActivate = 0x08000000;
}  // namespace exstyle

// Receives every message of one window, creation messages included: what it does not
// handle must go to Windowing::DefaultHandling. It may destroy its own window, and
// must not let an exception out (the system's code is on the stack).
class WindowHandler {
 public:
  virtual std::intptr_t HandleMessage(const Message& message) = 0;

 protected:
  ~WindowHandler() = default;
};

// A top-level window of the session, as a search of them sees it.
struct TopLevelWindow {
  WindowHandle handle = 0;
  std::wstring className;
  std::uint32_t processId = 0;
};


struct WindowSpec {
  WindowHandle parent = 0;
  std::uint32_t exStyle = 0;
  Rect bounds;
  std::wstring title;  // not shown (no caption); names the window for tools
};

// Top-level and child windows, messages, timers and the thread's message loop.
// Everything but PostMessage belongs to the thread that created the window.
class Windowing {
 public:
  // A borderless popup (or a child when `params.parent` is set), created hidden.
  // Returns 0 on failure. `handler` must outlive the window.
  virtual WindowHandle CreateWindow(const WindowSpec& params, WindowHandler* handler) = 0;
  // The handler sees Destroy before this returns and no message afterwards.
  virtual void DestroyWindow(WindowHandle window) = 0;
  virtual bool IsWindow(WindowHandle window) = 0;
  // The system's own handling of a message the handler does not take.
  virtual std::intptr_t DefaultHandling(const Message& message) = 0;

  virtual std::uint32_t GetExStyle(WindowHandle window) = 0;
  virtual void SetExStyle(WindowHandle window, std::uint32_t exStyle) = 0;
  virtual Rect GetBounds(WindowHandle window) = 0;
  virtual void SetBounds(WindowHandle window, const Rect& bounds) = 0;
  virtual bool IsVisible(WindowHandle window) = 0;
  // Shows without activating; top-most windows stay above the others.
  virtual void Show(WindowHandle window) = 0;
  virtual void Hide(WindowHandle window) = 0;

  // Safe from any thread. False when the window is gone or the queue refused.
  virtual bool PostMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wParam,
                           std::intptr_t lParam) = 0;
  virtual std::intptr_t SendMessage(WindowHandle window, std::uint32_t id,
                                    std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // The same id for the same name within the session; 0 on failure.
  virtual std::uint32_t RegisterMessage(const std::wstring& name) = 0;
  virtual void PostQuit(int exitCode) = 0;

  // Waits for the next message of the calling thread: posted messages first, then
  // timers that are due. Returns 0 for WM_QUIT, -1 on failure, otherwise nonzero.
  virtual int GetMessage(Message& message) = 0;
  virtual void TranslateMessage(const Message& message) = 0;
  virtual std::intptr_t DispatchMessage(const Message& message) = 0;

  // Delivers msg::Timer with wParam `id` to the window every `intervalMs`;
  // setting an existing id restarts it.
  virtual bool SetTimer(WindowHandle window, std::uintptr_t id, std::uint32_t intervalMs) = 0;
  virtual void KillTimer(WindowHandle window, std::uintptr_t id) = 0;

  // Every top-level window of the session, other processes' included, from the top
  // of the z-order down.
  virtual std::vector<TopLevelWindow> TopLevelWindows() = 0;
  // Moves `window` (of any thread of this process) into the top-most band without
  // moving or sizing it; the system may activate it.
  virtual void MakeTopMost(WindowHandle window) = 0;
  // Dispatches what is waiting for the calling thread, without waiting for more. A
  // WM_QUIT found ends the pass and is posted again for the loop that owns it.
  virtual void ProcessPendingMessages() = 0;
  // Whether the key of `virtualKey` was held down when the message being handled
  // was sent (the thread's keyboard state, as GetKeyState reads it).
  virtual bool KeyHeld(std::uint32_t virtualKey) = 0;
  // The window of the calling thread that the user works in: the thread's active
  // window while it is the system's foreground window too; 0 when there is none.
  // Only there do the keys the user types arrive.
  virtual WindowHandle ActiveWindow() = 0;

 protected:
  ~Windowing() = default;
};

}  // namespace kxua::platform
