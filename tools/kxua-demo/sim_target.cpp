// The demo natively: the library on the simulated platform, in virtual time, so a
// scenario of minutes runs at once and the same way every time.
#include <memory>

#include "tools/kxua-demo/sim_target.h"

#include "frames/frame_families.h"
#include "host/entry.h"
#include "kxua/KXUAAlerts.h"
#include "kxua/companion.h"
#include "platform/sim/sim_platform.h"
#include "testbed/companion_library.h"
#include "testbed/companion_sim.h"
#include "testbed/demo_brand.h"
#include "testbed/resources.h"

namespace kxua::demo {

namespace {

class SimTarget final : public Target {
 public:
  explicit SimTarget(const FrameRegistry& frames) : frames_(frames) { platform::Install(&sim_); }
  ~SimTarget() override { platform::Install(nullptr); }

  const char* Name() const override { return "simulation"; }
  void At(std::uint64_t ms, std::function<void()> action) override {
    sim_.At(ms > Now() ? ms - Now() : 0, std::move(action));
  }
  std::uint64_t Now() override { return sim_.TickCount(); }
  std::int64_t UnixTime() override { return sim_.UnixTime(); }

  std::optional<ToastState> Toast() override {
    const sim::SimWindow* toast = FindToast();
    if (toast == nullptr) return std::nullopt;
    ToastState state{toast->visible, {}, toast->bounds, dragging_};
    if (const sim::SimWindow* frame = ShownFrame()) state.frame = frame->title;
    return state;
  }

  platform::WindowHandle ToastWindow() override {
    const sim::SimWindow* toast = FindToast();
    return toast != nullptr ? toast->handle : 0;
  }

  // Drawn from the display lists: see SimPlatform::CaptureWindow.
  std::optional<platform::Bitmap> Picture() override {
    const sim::SimWindow* toast = FindToast();
    if (toast == nullptr) return std::nullopt;
    return sim_.CaptureWindow(toast->handle);
  }

  void PressKey(std::uint32_t key) override {
    if (const sim::SimWindow* toast = FindToast())
      sim_.PostMessage(toast->handle, platform::msg::KeyDown, key, 0);
  }

  ControlSearch FindControl(const std::wstring& name) override {
    const sim::SimWindow* toast = FindToast();
    const sim::SimWindow* frame = ShownFrame();
    const std::optional<platform::AccessibleNode> tree = Accessible();
    if (frame == nullptr || !tree) return {};
    const platform::Point toastOrigin = sim_.ClientToScreen(toast->handle, {0, 0});
    const platform::Point frameOrigin = sim_.ClientToScreen(frame->handle, {0, 0});
    const int left = frameOrigin.x - toastOrigin.x, top = frameOrigin.y - toastOrigin.y;
    return SearchControl(*tree, {left, top, left + frame->bounds.Width(), top + frame->bounds.Height()}, name);
  }

  std::optional<platform::AccessibleNode> Accessible() override {
    const sim::SimWindow* toast = FindToast();
    if (toast == nullptr) return std::nullopt;
    return sim_.AccessibleTree(toast->handle);
  }

  bool DoAccessibleAction(std::size_t child) override {
    const sim::SimWindow* toast = FindToast();
    return toast != nullptr && sim_.DoDefaultAction(toast->handle, child);
  }

  void Hover(platform::Point at) override {
    if (const sim::SimWindow* frame = ShownFrame(); frame != nullptr && !dragging_)
      sim_.MouseMove(frame->handle, at.x, at.y);
  }

  void Click(platform::Point at) override {
    if (const sim::SimWindow* frame = ShownFrame(); frame != nullptr && !dragging_)
      sim_.Click(frame->handle, at.x, at.y);
  }

  // As a person drags: the button goes down on the frame's header, whose handler
  // runs the system's move loop.
  void Drag(platform::Point to, std::uint64_t holdMs) override {
    const sim::SimWindow* frame = ShownFrame();
    if (frame == nullptr || dragging_) return;
    const platform::WindowHandle window = frame->handle;
    dragging_ = true;
    sim_.ScriptDrag({{to.x, to.y}}, holdMs);
    sim_.MouseDown(window, kHeaderPoint.x, kHeaderPoint.y);
    sim_.MouseUp(window, kHeaderPoint.x, kHeaderPoint.y);
    sim_.ScriptDrag({});  // a header that does not drag leaves no move behind
    dragging_ = false;
  }

  void ModalLoop(std::uint64_t ms) override { sim_.RunFor(ms); }

  bool AnswerFailureReportsAfter(std::uint64_t ms) override {
    sim_.SetAnswer(platform::Answer::No);
    sim_.SetQuestionTime(ms);
    return true;
  }

  bool Stuck() override { return sim_.Deadlocked(); }
  bool InNestedLoop() override { return dragging_ || sim_.LoopsRunning() > 0; }

  void InstallDemoBrand(const std::wstring& language) override {
    using testbed::DemoBrand;
    testbed::InstallDemoBrand(sim_, testbed::FileForm::Plain, language);
    const std::wstring install = DemoBrand::kInstallFolder;
    // Some frames load the resource library by its bare name, which the system finds
    // in the product's folder, where the product runs from.
    testbed::RegisterResourceModule(sim_, install + testbed::kResourceLibraryName);
    testbed::RegisterResourceModule(sim_);
    testbed::AddImagesFolder(sim_, DemoBrand::ProductDataFolder() + L"\\res\\Current\\images\\");
    testbed::RegisterCompanionLibrary(sim_, install + kCompanionLibraryName);
    testbed::ResetCompanionLibrary();
    branded_ = true;
  }

  // The stand-in's record is the process's: only a branded run has one of its own.
  std::vector<std::wstring> CompanionCalls() override {
    return branded_ ? testbed::CompanionCalls() : std::vector<std::wstring>();
  }

  // A Direct3D game as the shell reports it; with a game in front the modern desktop
  // is not.
  bool SetFullScreen(bool on) override {
    constexpr int kRunningD3DFullScreen = 3, kAcceptsNotifications = 5;
    sim_.SetNotificationState(on ? kRunningD3DFullScreen : kAcceptsNotifications);
    testbed::SetModernDesktopInFront(!on);
    return true;
  }

  bool SetHighContrast() override {
    sim_.SetHighContrast(platform::kHighContrastBlack);
    return true;
  }

  bool SetScreenDpi(int dpi) override {
    sim_.SetScreenDpi(dpi);
    return true;
  }

  void WaitUntil(std::uint64_t ms) override {
    if (ms > Now()) sim_.RunFor(ms - Now());
  }

  std::int32_t Initialize(IUIAlertsManager* manager, IUnknown* context) override {
    return kxua::Initialize(manager, context, frames_);
  }
  std::int32_t Finalize() override { return KXUA_Finalize(); }

 private:
  // The library's host window, by the name it gives it.
  const sim::SimWindow* FindToast() const {
    for (const auto& [handle, window] : sim_.Windows())
      if (window.parent == 0 && window.title == L"TToastMainForm") return &window;
    return nullptr;
  }
  const sim::SimWindow* ShownFrame() const {
    const sim::SimWindow* toast = FindToast();
    if (toast == nullptr) return nullptr;
    const sim::SimWindow* shown = nullptr;
    for (const auto& [handle, window] : sim_.Windows())
      if (window.parent == toast->handle && window.visible) shown = &window;
    return shown;
  }

  // A point inside every frame's header, in the frame's client coordinates.
  static constexpr platform::Point kHeaderPoint{7, 7};

  const FrameRegistry& frames_;
  sim::SimPlatform sim_;
  bool branded_ = false;
  bool dragging_ = false;  // the mouse is held down in a drag
};

}  // namespace

std::unique_ptr<Target> MakeSimTarget(const FrameRegistry& frames) { return std::make_unique<SimTarget>(frames); }

std::unique_ptr<Target> MakeTarget(const std::string&) { return MakeSimTarget(LibraryFrames()); }

}  // namespace kxua::demo
