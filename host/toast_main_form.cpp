#include "host/toast_main_form.h"

#include <algorithm>
#include <utility>

#include "frames/common/translate_components.h"
#include "host/host_constants.h"
#include "host/layouts.h"
#include "model/alert_colors.h"
#include "platform/keys.h"
#include "ui/layout.h"

namespace kxua {

std::int32_t TToastMainForm::CallBackPart::OnNewAlert() {
  // Bursts of new alerts become one check when the timer fires.
  form_.TimerNewAlert->SetEnabled(true);
  return 0;
}

std::int32_t TToastMainForm::CallBackPart::OnAlertsChanged() {
  form_.PostMessage(kMsgCheckAlerts);
  return 0;
}

TToastMainForm::TToastMainForm(IUIAlertsManager* manager, IZYMApplicationContext* context,
                               const FrameRegistry& frames)
    : AlertHost(kExStyle, L"TToastMainForm"),
      manager_(manager),
      context_(context),
      settings_(*productSettings_),
      frames_(frames) {
  LoadOwnLayout();
  productSettings_->Initialize(CZYMUtils::kAlertClient, context_.Get());
  LoadAlertColors();
  if (SUCCEEDED(translator_->Initialize(CZYMUtils::kAlertClient, context_.Get())))
    TranslateComponents(*translator_, this);
  closeMessage_ = platform::Get().RegisterMessage(kCloseSysAlertsName);
  SetBounds(kOffScreenPx, kOffScreenPx, Width(), Height());
  ExposeToAccessibility();
  if (std::optional<platform::Color> edge = LoadedAlertColor(kAlertTitleBackColor)) ColorFondo->SetColorUp(*edge);
  ownEdge_ = ColorFondo->ColorOf(ui::ButtonFace::Up);
}

void TToastMainForm::LoadOwnLayout() {
  using Self = TToastMainForm;
  ui::LoadLayout(ui::FindLayout(HostLayouts(), "TToastMainForm"), *this,
                 ui::HandlersFrom({{"TimerNewAlertTimer", ui::MemberHandler(this, &Self::TimerNewAlertTimer)},
                                   {"TimerCloseTimer", ui::MemberHandler(this, &Self::TimerCloseTimer)},
                                   {"TimerActivateTimer", ui::MemberHandler(this, &Self::TimerActivateTimer)},
                                   {"DiscardAlertTimer", ui::MemberHandler(this, &Self::DiscardAlertTimer)},
                                   // The run loop hands the thread's messages over itself.
                                   {"ApplicationEvents1Message", [](const ui::Event&) {}}}));
  Fondo = Find<ui::KXUAPaintBoxPngLux>(L"Fondo");
  ColorFondo = Find<ui::KXUAColors>(L"ColorFondo");
  TimerNewAlert = Find<ui::TimerComponent>(L"TimerNewAlert");
  TimerClose = Find<ui::TimerComponent>(L"TimerClose");
  TimerActivate = Find<ui::TimerComponent>(L"TimerActivate");
  DiscardAlert = Find<ui::TimerComponent>(L"DiscardAlert");
  TimerNewAlert->SetInterval(kNewAlertDelayMs);
  TimerClose->SetInterval(kEndOfRunDelayMs);
  TimerActivate->SetInterval(kActivateDelayMs);
}

void TToastMainForm::TimerNewAlertTimer() {
  TimerNewAlert->SetEnabled(false);
  PostMessage(kMsgCheckAlerts);
}

void TToastMainForm::TimerCloseTimer() {
  if (stepping_) return;  // the timer runs on and tries again
  TimerClose->SetEnabled(false);
  Step step(*this);
  // An alert that arrived since the empty check keeps the run going.
  std::uint32_t total = 0;
  if (manager_ != nullptr) manager_->GetTotalCount(total);
  PostMessage(total == 0 ? closeMessage_ : kMsgCheckAlerts);
}

TToastMainForm::Step::Step(TToastMainForm& form) : form_(form) { form_.stepping_ = true; }

TToastMainForm::Step::~Step() {
  form_.stepping_ = false;
  const std::optional<FrameId> close = std::exchange(form_.closeWaiting_, std::nullopt);
  const bool check = std::exchange(form_.checkWaiting_, false);
  if (form_.finalized_) return;
  // The user's close before anything a check may change.
  if (close) form_.RequestClose(*close);
  if (check) form_.PostMessage(kMsgCheckAlerts);
}

TToastMainForm::~TToastMainForm() {
  // The frames' windows are children of ours.
  frame_.reset();
  retired_.clear();
}

void TToastMainForm::Close() { SetVisible(false); }

void TToastMainForm::Finalize() {
  if (manager_ != nullptr) manager_->SetCallBack(nullptr);
  finalized_ = true;
  for (ui::TimerComponent* timer : {TimerNewAlert, TimerClose, TimerActivate, DiscardAlert})
    timer->SetEnabled(false);
  expiring_ = nullptr;
  // Whatever the frame's handlers still do reaches neither the host nor the product.
  FreeFrame();
  Close();
}

std::intptr_t TToastMainForm::WndProc(const platform::Message& message) {
  if (finalized_) return AlertHost::WndProc(message);
  if (message.id == closeMessage_ && closeMessage_ != 0) {
    closeHandled_ = true;
    return 0;
  }
  if (std::optional<FrameId> asking = CloseRequest(message)) {
    // A request queued before its frame was replaced or let go of closes nothing.
    if (!frame_ || frame_->Id() != *asking) return 0;
    if (stepping_) {
      closeWaiting_ = *asking;
    } else {
      Step step(*this);
      CloseCurrentAlert();
    }
    return 0;
  }
  switch (message.id) {
    case kMsgCheckAlerts:
    case kMsgCheckAlerts2: ProcessAlerts(); return 0;
    // A toast goes when its alert is done, never by Alt+F4 or a close request.
    case platform::msg::Close: return 0;
    case platform::msg::KeyDown:
    case platform::msg::SysKeyDown:
      if (message.wParam == platform::key::F4) return 0;
      // Keys typed into the toast while the user has it activated move among its
      // controls and press them; the keys of the thread's other windows only page.
      if (message.id == platform::msg::KeyDown && frame_ && platform::Get().ActiveWindow() == Handle())
        frame_->UserKey(message.wParam);
      return AlertHost::WndProc(message);
    case platform::msg::Activate:
      // Left by the user, the toast forgets its focused control: whoever activates it
      // next (the system does when the user's own window closes), Enter presses
      // nothing before a Tab.
      if ((message.wParam & 0xFFFF) == platform::activation::Inactive && frame_) frame_->ClearFocus();
      return AlertHost::WndProc(message);
    case platform::msg::WindowPosChanging:
      // Anyone may send the message; only the system's comes with the position.
      if (message.lParam != 0) GuardPosition(*reinterpret_cast<platform::WindowPos*>(message.lParam));
      return AlertHost::WndProc(message);
    case platform::msg::SysCommand: {
      if ((message.wParam & 0xFFF0) != platform::syscommand::Move) return AlertHost::WndProc(message);
      // The system's move loop runs inside this call: the user is dragging.
      moving_ = true;
      const std::intptr_t result = AlertHost::WndProc(message);
      moving_ = false;
      platform::Platform& system = platform::Get();
      const platform::Rect bounds = system.GetBounds(Handle());
      const platform::Rect settled =
          SettleAfterMove(bounds, WorkArea(system.ScreenSize(), system.TaskbarRect()), WindowScale());
      if (settled != bounds) SetBounds(settled.left, settled.top, settled.Width(), settled.Height());
      return result;
    }
    default: return AlertHost::WndProc(message);
  }
}

void TToastMainForm::ApplicationEvents1Message(const platform::Message& message) {
  if (message.id == platform::msg::KeyDown && frame_ && !finalized_)
    ForwardKey(frame_->Handle(), message.wParam);
}

void TToastMainForm::TimerActivateTimer() {
  platform::Platform& system = platform::Get();
  system.SetExStyle(Handle(), system.GetExStyle(Handle()) & ~platform::exstyle::NoActivate);
  TimerActivate->SetEnabled(false);
  if (AlphaBlend()) SetAlphaBlendValue(255);
}

void TToastMainForm::FreeFrame() {
  if (!frame_) return;
  Discard(std::move(frame_));
  queue_.Hidden();
}

void TToastMainForm::Discard(std::unique_ptr<AlertFrame> frame) {
  frame->Retire();
  retired_.push_back(std::move(frame));
}

void TToastMainForm::ShowAlertFrame(std::unique_ptr<AlertFrame> frame) {
  if (finalized_) return Discard(std::move(frame));
  FreeFrame();  // the alert of the frame it replaces stays pending
  frame_ = std::move(frame);
  queue_.Showing();
  SetAlphaBlendValue(255);
  SetAlphaBlend(false);
  frame_->SetColor(ui::kWhite);
  // The edge around the frame follows the frame's colours and scale, in the colour
  // the frame asks for.
  ColorFondo->SetColorUp(LoadedAlertColor(frame_->EdgeColorId()).value_or(ownEdge_));
  SetHighContrast(frame_->HighContrastColors());
  SetDisplayScale(frame_->WindowScale());
  frame_->SetBounds(EdgePx(), EdgePx(), frame_->Width(), frame_->Height());
  platform::Platform& system = platform::Get();
  system.Show(frame_->Handle());
  // Changing a window's style or place is costly for the system: only what differs
  // is changed, and the size and the place go in one move.
  const std::uint32_t style = system.GetExStyle(Handle());
  if ((style & platform::exstyle::Composited) == 0) system.SetExStyle(Handle(), style | platform::exstyle::Composited);
  const platform::Size size{frame_->Width() + 2 * EdgePx(), frame_->Height() + 2 * EdgePx()};
  if (frame_->FrameKind() != AlertFrame::Kind::Campaign)
    Place(size);
  else
    SetBounds(Left(), Top(), size.width, size.height);
  system.RedrawNow(Handle());
  Announce();
}

void TToastMainForm::CanResize(int& width, int& height) {
  if (frame_) height = frame_->Height() + 2 * EdgePx();
}

void TToastMainForm::BoundsChanged(bool moved, bool resized) {
  AlertHost::BoundsChanged(moved, resized);
  // The backdrop draws the edge around the frame: it covers the whole window.
  if (resized && Fondo != nullptr) Fondo->SetBounds(0, 0, Width(), Height());
}

void TToastMainForm::Place(platform::Size size) {
  platform::Platform& system = platform::Get();
  const platform::Rect place =
      PlaceToast(WorkArea(system.ScreenSize(), system.TaskbarRect()), size, WindowScale());
  SetBounds(place.left, place.top, place.Width(), place.Height());
}

void TToastMainForm::PlaceFrame(FramePlace place, platform::Size frameSize, const ui::Scale& scale) {
  platform::Platform& system = platform::Get();
  const platform::Rect area = WorkArea(system.ScreenSize(), system.TaskbarRect());
  // Placed as the window it will be: the frame with the edge around it.
  SetDisplayScale(scale);
  const platform::Size size{frameSize.width + 2 * EdgePx(), frameSize.height + 2 * EdgePx()};
  const platform::Rect bounds =
      place == FramePlace::Centre ? CentreToast(area, size) : PlaceToast(area, size, scale);
  SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

platform::Size TToastMainForm::LargestFrame(const ui::Scale& scale) const {
  platform::Platform& system = platform::Get();
  const platform::Rect area = WorkArea(system.ScreenSize(), system.TaskbarRect());
  // The window in the work area with the margin on every side, less its edge.
  const int border = 2 * (scale.Px(kToastMarginPx) + scale.Px(kFrameEdgePx));
  return {std::max(area.Width() - border, 0), std::max(area.Height() - border, 0)};
}

void TToastMainForm::GuardPosition(platform::WindowPos& pos) {
  platform::Platform& system = platform::Get();
  const bool campaign = frame_ && frame_->FrameKind() == AlertFrame::Kind::Campaign;
  // A toast put back inside the margin is drawn there at once, not left to the
  // next paint the system happens to send.
  if (kxua::GuardPosition(pos, system.GetBounds(Handle()),
                          WorkArea(system.ScreenSize(), system.TaskbarRect()), moving_, campaign,
                          WindowScale()))
    system.RedrawNow(Handle());
}

void TToastMainForm::ShowIfHidden() {
  if (!Visible() && !finalized_) FormShow();
}

void TToastMainForm::FormShow() {
  SetVisible(true);
  // Not activatable until it has been seen for a while, so it cannot steal a
  // click or a key meant for another window.
  TimerActivate->SetEnabled(true);
  if (AlphaBlend()) SetAlphaBlendValue(0);
  Announce();
}

}  // namespace kxua
