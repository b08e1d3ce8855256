#include "frames/common/alert_frame.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "frames/common/accessible_text.h"
#include "frames/common/alert_messages.h"
#include "model/actions.h"
#include "model/notification.h"
#include "model/product_folders.h"
#include "platform/keys.h"
#include "ui/kxua_resource_path.h"
#include "ui/timer_component.h"

namespace kxua {

namespace {

// Frames are named in the order they are made, so a name is never given twice.
AlertHost::FrameId NextFrameId() {
  static std::atomic<AlertHost::FrameId> next{1};
  return next++;
}

// The names layouts give their resource path components. Each points at the
// resource library when the layout names it, at the images folder otherwise.
constexpr const wchar_t* kResourcePathNames[] = {L"ImagesPath", L"ResourcePath", L"ResourcesPath"};

}  // namespace

AlertFrame::AlertFrame(const FrameInput& input, Reads reads, std::uint32_t viewingTimeMs)
    : ui::Frame(nullptr),
      host_(input.host),
      id_(NextFrameId()),
      source_(reads == Reads::List ? input.source : nullptr),
      notification_(reads == Reads::OneNotification ? input.notification : nullptr),
      context_(input.context),
      texts_(input.context),
      countdown_(
          viewingTimeMs,
          [this](std::uint32_t remainingMs) {
            if (host_ != nullptr) ApplyFade(remainingMs);
          },
          [this] { ViewingTimeOver(); }),
      details_([this] { FitHostHeight(); }) {
  if (host_ != nullptr) SetParent(host_);
}

AlertFrame::AlertFrame(AlertHost* host, int width, int height)
    : AlertFrame(FrameInput{host}, Reads::List) {
  SetBounds(0, 0, width, height);
}

AlertFrame::~AlertFrame() {
  *alive_ = false;
  // The controls go while the frame's state, which their handlers use, is still here.
  DestroyComponents();
}

void AlertFrame::LoadFrame(const std::vector<ui::LayoutSource>& layouts, const Handlers& own) {
  const std::wstring wide = ClassName();
  Handlers handlers = SharedHandlers();
  for (const auto& [name, handler] : own) handlers[name] = handler;
  // The screen's scale is read once per toast, before the layout sizes everything
  // for it: a change while the toast shows applies to the next one.
  SetDisplayScale(ui::Scale(platform::Get().ScreenDpi()));
  ui::LoadLayoutOf(layouts, std::string(wide.begin(), wide.end()), *this,
                   ui::HandlersFrom(std::move(handlers)));
  FindSharedControls();
  NameGlyphControls(*this, texts_);
  if (countdown_.ViewingTime() != kUntilAnswered) countdown_.SetTimer(Find<ui::TimerComponent>(L"TimerClose"));
  for (const wchar_t* name : kResourcePathNames)
    if (auto* path = Find<ui::KXUAResourcePath>(name)) {
      path->SetScale(DisplayScale());
      path->SetPathResource(path->DesignPath() == kResourceLibraryName ? GetResourceLibraryPath()
                                                                        : GetImagesFolder());
    }
  countdown_.Restart();
  ApplyFrameColors(*this);
  built_ = true;
  CreateFrameWindow();
}

AlertFrame::Handlers AlertFrame::SharedHandlers() {
  const auto call = [this](void (AlertFrame::*member)()) { return ui::MemberHandler(this, member); };
  const auto fit = [this](FitRule rule) { return [this, rule](const ui::Event&) { FitToPanels(rule); }; };
  const auto page = [this](Pager::Way way) { return [this, way](const ui::Event&) { Page(way); }; };
  return {
      {"Panel1MouseDown", call(&AlertFrame::Drag)},
      {"DoMove", call(&AlertFrame::Drag)},
      {"FrameMouseEnter", [this](const ui::Event&) { countdown_.Pause(); }},
      {"FrameMouseLeave", [this](const ui::Event&) { countdown_.Resume(); }},
      {"TimerCloseTimer", [this](const ui::Event&) { countdown_.Tick(); }},
      {"KXZEBtnCloseClick", call(&AlertFrame::KXZEBtnCloseClick)},
      {"KXZEBtnLArrowClick", page(Pager::Way::Back)},
      {"BtnPreviousClick", page(Pager::Way::Back)},
      {"KXZEBtnRArrowClick", page(Pager::Way::On)},
      {"BtnNextClick", page(Pager::Way::On)},
      {"PanelsResize", fit(FitRule::HeaderAndBody)},
      {"FrameResize", fit(FitRule::LowestPanel)},
      {"PanelResize", fit(FitRule::LowestPanel)},
      {"Panel2Resize", fit(FitRule::LowestPanel)},
      {"labelDetailsClick", [this](const ui::Event&) { details_.Toggle(); }},
      {"kxzeButtonDetailsClick", [this](const ui::Event&) { details_.Toggle(); }},
  };
}

void AlertFrame::FindSharedControls() {
  header_ = Find<ui::Control>(L"Panel1");
  body_ = Find<ui::Control>(L"Panel5");
  title_ = Find<ui::Control>(L"lbTopText");
  processTitle_ = Find<ui::Control>(L"htmlProcessString");
  headerLock_ = Find<ui::Control>(L"PanelLock");
  productName_ = Find<ui::Control>(L"lbProductName");
  pager_.FindControls(*this);
  details_.FindControls(*this);
}

const ui::Control* AlertFrame::TitleControl() const {
  // The frames about a program put their title, with the program's name in bold,
  // in an HTML label of their own.
  if (processTitle_ != nullptr && processTitle_->Showing()) return processTitle_;
  return title_;
}

std::wstring AlertFrame::AccessibleTitle() const { return AccessibleTitleOf(TitleControl()); }

std::wstring AlertFrame::AccessibleBody() const {
  // The title names the alert and the footer holds the product's name; what else the
  // header shows (the count, the position among the pages, an item's file name) is
  // read with the body.
  return AccessibleBodyOf(*this, {productName_, TitleControl()});
}

bool AlertFrame::CreateFrameWindow() {
  // The window is named after the frame class, so tools can tell which alert shows.
  // It stays hidden until the host has placed it; the frame itself counts as
  // visible, so that its controls show and take clicks once the window does.
  // High contrast is read here, once per toast: a change while it shows applies to
  // the next one.
  SetHighContrast(platform::Get().HighContrastColors());
  return CreateHandle({host_ != nullptr ? host_->Handle() : 0, 0, WindowBounds(), ClassName()});
}

void AlertFrame::RequestClose() const {
  if (host_ != nullptr) host_->RequestClose(id_);
}

void AlertFrame::Retire() {
  retired_ = true;
  StopTimers(*this);
  host_ = nullptr;
  // The alert may be removed at once: the product's objects are not to be read or
  // answered any more.
  source_ = nullptr;
  notification_ = nullptr;
  if (HandleAllocated()) platform::Get().Hide(Handle());
}

void AlertFrame::StopTimers(const ui::Component& owner) {
  for (ui::Component* component : owner.Components()) {
    if (auto* timer = dynamic_cast<ui::TimerComponent*>(component)) timer->SetEnabled(false);
    StopTimers(*component);
  }
}

void AlertFrame::Answer(std::int32_t response) {
  if (answered_) return;
  answered_ = true;
  if (IUINotification* notification = Shown()) notification->SetResponse(response);
  RequestClose();
}

IUINotification* AlertFrame::Shown() const {
  if (source_ != nullptr) return source_->Item(pager_.Index());
  return notification_;
}

void AlertFrame::InitAlert() {
  if (source_ != nullptr) {
    UpdateCounter();
    if (pager_.Count() == 0) return;
    Show(0);
  } else if (notification_ != nullptr) {
    Fill(*notification_);
  } else {
    return;
  }
  ShowProductName(productName_);
}

void AlertFrame::RefreshAlerts() {
  const std::uint32_t old = pager_.Count();
  UpdateCounter();
  if (pager_.Count() != old) {
    CountChanged();
    // The count is read out with the title.
    if (host_ != nullptr) host_->Announce();
  }
  // Restarted only when it runs: a toast paused under the mouse stays paused, and
  // one that asked to close does not ask again.
  countdown_.RestartTick();
}

void AlertFrame::Show(std::uint32_t index) {
  if (source_ == nullptr) return;
  if (IUINotification* notification = source_->Item(index)) Fill(*notification);
  pager_.SetIndex(index);
  countdown_.SetRemaining(countdown_.ViewingTime());
  UpdateCounter();
}

void AlertFrame::ApplyFade(std::uint32_t remainingMs) {
  if (remainingMs >= kFadeTimeMs)
    host_->SetOpaque();
  else
    host_->SetFade(static_cast<std::uint8_t>(std::uint64_t{remainingMs} * 255 / kFadeTimeMs));
}

void AlertFrame::StartCloseTimer(std::uint32_t viewingTimeMs, Fade fade) {
  auto* timer = Find<ui::TimerComponent>(L"TimerClose");
  countdown_.SetTimer(timer);
  if (timer == nullptr) return;
  countdown_.SetFades(fade == Fade::Yes);
  countdown_.SetViewingTime(viewingTimeMs);
  countdown_.Restart();
}

void AlertFrame::Drag() {
  // The mouse leaves the header while the window moves under it: that must not
  // start the countdown in the middle of the move.
  ui::EventHandler titleLeave, lockLeave;
  if (title_ != nullptr) titleLeave = std::exchange(title_->OnMouseLeave, nullptr);
  if (headerLock_ != nullptr) lockLeave = std::exchange(headerLock_->OnMouseLeave, nullptr);
  countdown_.Stop();

  const std::shared_ptr<bool> alive = alive_;
  if (host_ != nullptr) host_->BeginUserMove();
  // The move loop dispatches messages: the host may have let go of the frame
  // meanwhile, and frees it once this handler has returned.
  if (!*alive || host_ == nullptr) return;

  if (countdown_.HasTimer()) countdown_.Restart();
  if (title_ != nullptr) title_->OnMouseLeave = titleLeave;
  if (headerLock_ != nullptr) headerLock_->OnMouseLeave = lockLeave;
}

void AlertFrame::KXZEBtnCloseClick() { RequestClose(); }

void AlertFrame::Page(Pager::Way way) {
  if (!pager_.CanGo(way)) return;
  Show(way == Pager::Way::Back ? pager_.Index() - 1 : pager_.Index() + 1);
  if (host_ != nullptr) host_->Announce();
}

void AlertFrame::UpdateCounter() {
  if (source_ == nullptr) return;
  if (pager_.Update(source_->Count())) countdown_.SetRemaining(countdown_.ViewingTime());
}

void AlertFrame::ShowText(IUINotification& notification, const wchar_t* key, const wchar_t* control) {
  texts_.Show(Find<ui::Control>(control), ReadText(&notification, key, kText));
}

void AlertFrame::RunNotificationAction(const wchar_t* key) {
  IUINotification* notification = Shown();
  if (notification == nullptr) return;
  RunPreparedAction(Context(), ReadText(notification, key, kUrlText), PreparedObject::ExtendedAction);
}

void AlertFrame::FitHostHeight() {
  if (host_ != nullptr) host_->FitHeight(Height());
}

void AlertFrame::PostFit() {
  if (fitting_ || fitPosted_ || !HandleAllocated()) return;
  fitPosted_ = true;
  PostMessage(kMsgFitPosted);
}

void AlertFrame::RunPostedFit() {
  if (!built_ || fitting_ || host_ == nullptr) return;
  fitting_ = true;
  SuspendAutoSize();
  FitPosted();
  ResumeAutoSize();
  fitting_ = false;
}

void AlertFrame::FitToPanels(FitRule rule) {
  if (!built_ || fitting_) return;
  if (host_ == nullptr) return;
  int height = 0;
  if (rule == FitRule::HeaderAndBody && header_ != nullptr && body_ != nullptr) {
    height = header_->Height() + body_->Height();
  } else {
    // A panel reports its new size before its parent has moved the panels below it.
    Realign();
    for (ui::Control* panel : Controls())
      if (panel->Visible()) height = std::max(height, panel->Top() + panel->Height());
  }
  fitting_ = true;
  SetHeight(height);
  FitHostHeight();
  fitting_ = false;
}

void AlertFrame::UserKey(std::uintptr_t virtualKey) {
  if (TabsBetweenControls()) FocusKey(virtualKey);
}

void AlertFrame::KeyPressed(std::uintptr_t virtualKey) {
  if (!ArrowKeysPage()) return;
  if (virtualKey == platform::key::Left && pager_.ArrowEnabled(Pager::Way::Back)) Page(Pager::Way::Back);
  if (virtualKey == platform::key::Right && pager_.ArrowEnabled(Pager::Way::On)) Page(Pager::Way::On);
}

std::intptr_t AlertFrame::WndProc(const platform::Message& message) {
  if (std::optional<std::uintptr_t> key = ForwardedKey(message)) {
    KeyPressed(*key);
    return 0;
  }
  if (message.id == kMsgFitPosted) {
    fitPosted_ = false;
    RunPostedFit();
    return 0;
  }
  return ui::Frame::WndProc(message);
}

}  // namespace kxua
