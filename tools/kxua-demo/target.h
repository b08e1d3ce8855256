// Where a scenario runs: natively on the simulated platform in virtual time, or on
// Windows in real time against the real DLL. The driver sees only this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kxua/alerts.h"
#include "platform/platform.h"
#include "tools/kxua-demo/control_search.h"

namespace kxua::demo {

// What a person sees of the toast.
struct ToastState {
  bool visible = false;
  std::wstring frame;  // the frame class shown, empty when none
  platform::Rect bounds;
  bool held = false;  // the user holds it in a drag, wherever the mouse took it
  friend bool operator==(const ToastState& a, const ToastState& b) {
    return a.visible == b.visible && a.frame == b.frame && a.bounds == b.bounds;
  }
};

class Target {
 public:
  virtual ~Target() = default;
  virtual const char* Name() const = 0;
  // Runs `action` on the run's thread `ms` milliseconds after the run started.
  virtual void At(std::uint64_t ms, std::function<void()> action) = 0;
  // Milliseconds since the run started.
  virtual std::uint64_t Now() = 0;
  virtual std::int64_t UnixTime() = 0;
  virtual std::optional<ToastState> Toast() = 0;
  // The toast's window (the library's host window); 0 when there is none.
  virtual platform::WindowHandle ToastWindow() = 0;
  // What the toast shows now, once its pending paints are done (so a toast just
  // shown comes with its first paint); none when no toast shows.
  virtual std::optional<platform::Bitmap> Picture() = 0;
  virtual void PressKey(std::uint32_t key) = 0;
  // The shown frame's control that a screen reader reads as `name` (case ignored):
  // the centre of the toast's accessible child of that name, in the frame window's
  // client coordinates (see SearchControl); nothing found when no frame shows.
  virtual ControlSearch FindControl(const std::wstring& name) = 0;
  // What assistive technology reads of the toast now: its name, its text and a
  // child for each thing to press, with their places in the toast's client
  // coordinates; none when no toast shows.
  virtual std::optional<platform::AccessibleNode> Accessible() = 0;
  // A screen reader's default action on the toast's child `child` (from 0): what a
  // click on it does. False when the toast refused.
  virtual bool DoAccessibleAction(std::size_t child) = 0;
  // The mouse over the shown frame's window at client coordinates: resting there,
  // or pressing and releasing the left button there.
  virtual void Hover(platform::Point at) = 0;
  virtual void Click(platform::Point at) = 0;
  // Drags the toast by its header through the system's move loop until its top-left
  // corner is at `to` on the screen, and holds the button down `holdMs` longer
  // before releasing it. Mouse input meanwhile finds the mouse busy and is dropped.
  virtual void Drag(platform::Point to, std::uint64_t holdMs) = 0;
  // A modal loop of the product's, inside one of its calls: serves the thread's
  // messages for `ms` milliseconds.
  virtual void ModalLoop(std::uint64_t ms) = 0;
  // The user answers every failure report "No", `ms` milliseconds after it came up;
  // false when this target cannot answer for the user.
  virtual bool AnswerFailureReportsAfter(std::uint64_t ms) = 0;
  // Whether a run was left waiting for a message that nothing could ever send (the
  // simulation sees it; a real system would wait for ever).
  virtual bool Stuck() = 0;
  // Whether a loop nested in one of the run's handlers is running now (a held drag,
  // a modal loop of the product's, a question box), which the run must wait for.
  virtual bool InNestedLoop() = 0;
  // Installs the testbed's demo brand as the product's setup would: the setup's
  // registry values (with `language` as the install language), the branding files,
  // and in the installation folder the resource library and the companion library
  // stand-in. Whatever it installed is gone again when the target is.
  virtual void InstallDemoBrand(const std::wstring& language) = 0;
  // Every call the companion library stand-in received so far, one line each (see
  // testbed/companion_library.h); none without the demo brand.
  virtual std::vector<std::wstring> CompanionCalls() = 0;
  // Puts a full-screen program in front of the desktop, or takes it away (then the
  // desktop is as it was); false when this target cannot.
  virtual bool SetFullScreen(bool on) = 0;
  // Switches the system's high-contrast mode on (the black scheme); false when this
  // target cannot.
  virtual bool SetHighContrast() = 0;
  // Makes the screen show `dpi` pixels per inch; false when this target cannot.
  virtual bool SetScreenDpi(int dpi) = 0;
  // Between runs: lets time pass until `ms` after the start, serving what is due.
  virtual void WaitUntil(std::uint64_t ms) = 0;
  // The library's two entry points.
  virtual std::int32_t Initialize(IUIAlertsManager* manager, IUnknown* context) = 0;
  virtual std::int32_t Finalize() = 0;
};

// The target of this build: the simulation natively, the DLL at `dllPath` (or by
// its bare name) on Windows.
std::unique_ptr<Target> MakeTarget(const std::string& dllPath);

}  // namespace kxua::demo
