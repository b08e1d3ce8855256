// TToastMainForm taking alerts: the checks of messages 0x665 and 0x667 and the
// closes, each doing what the queue (host/alert_queue.h) decides with the
// product's manager, the frame registry and the window.
#include <algorithm>
#include <utility>

#include "host/host_constants.h"
#include "host/modern_toast.h"
#include "host/toast_main_form.h"
#include "kxua/values.h"
#include "model/actions.h"
#include "model/notification.h"

namespace kxua {

void TToastMainForm::ProcessAlerts() {
  if (stepping_) {
    checkWaiting_ = true;
    return;
  }
  Step step(*this);
  try {
    CheckAlerts();
  } catch (...) {
    // The alert being taken could not be shown (a failure report answered "Yes", a
    // frame that failed to be made): it is dropped, as one without a frame, rather
    // than left half taken, which would stop every later check.
    if (queue_.Current() != queue_.ShownList()) DropTakenAlert();
    throw;
  }
}

void TToastMainForm::CheckAlerts() {
  std::uint32_t total = 0;
  if (manager_ != nullptr) manager_->GetTotalCount(total);
  // The product may finalize from inside any of its calls: the check stops there.
  if (finalized_) return;
  const AlertQueue::Check check = queue_.Begin(total);
  if (check == AlertQueue::Check::EndRun) {
    TimerClose->SetEnabled(true);
    return;
  }
  // An alert that came after the close message keeps the run going.
  closeHandled_ = false;
  TimerClose->SetEnabled(false);
  if (check == AlertQueue::Check::KeepSingle) return;

  AlertQueue::Counts counts;
  manager_->GetCount(ListAlerts, counts.alerts);
  manager_->GetCount(ListNotifications, counts.notifications);
  manager_->GetCount(ListCampaigns, counts.campaigns);
  if (finalized_) return;

  const std::int32_t list = queue_.Take(counts);
  if (list < 0) return;
  // An alert that may not appear now is removed for good, not held back.
  if (!queue_.MayShow() || (list == ListAlerts && AnsweredForFullScreen())) return CloseCurrentAlert();
  if (list == ListAlerts) {
    CreateSingleAlertFrame();
    ShowIfHidden();
    if (!finalized_) RaiseModernToast(*translator_);
  } else {
    if (list == ListNotifications)
      CreateNotificationFrame();
    else
      CreateCampaignFrame();
    ShowIfHidden();
  }
}

IUINotification* TToastMainForm::Head(std::int32_t list, IUIAlertSource*& source) {
  source = nullptr;
  manager_->GetAlert(list, 0, source);
  return source != nullptr ? source->Item(0) : nullptr;
}

bool TToastMainForm::AnsweredForFullScreen() {
  if (!queue_.FullScreenSuppresses()) return false;
  IUIAlertSource* source = nullptr;
  IUINotification* notification = Head(ListAlerts, source);
  const AlertQueue::FullScreenAnswer answer = AlertQueue::AnswerForFullScreen(notification);
  // A finalized run answers nothing.
  if (answer.response && !finalized_) notification->SetResponse(*answer.response);
  return answer.unshown;
}

void TToastMainForm::CreateSingleAlertFrame() {
  IUIAlertSource* source = nullptr;
  IUINotification* notification = Head(ListAlerts, source);
  if (notification == nullptr) return MissingAlert(ListAlerts);

  std::int32_t formType = ReadNumber(notification, key::FormType, -1);
  if (!ArmExpiry(notification)) formType = -1;
  if (AlertQueue::RunsPreparedAction(formType)) return RunPreparedAction(notification);

  if (auto frame = CreateFrame(ListAlerts, formType, source, notification))
    ShowAlertFrame(std::move(frame));
  else
    CloseCurrentAlert();
}

AlertQueue::Shown TToastMainForm::ShownFrame() const {
  if (!frame_) return AlertQueue::Shown::Nothing;
  switch (frame_->FrameKind()) {
    case AlertFrame::Kind::Paging: return AlertQueue::Shown::Paging;
    case AlertFrame::Kind::Campaign: return AlertQueue::Shown::Campaign;
    case AlertFrame::Kind::Single: break;
  }
  return AlertQueue::Shown::Single;
}

void TToastMainForm::CreateNotificationFrame() {
  switch (AlertQueue::OnNotifications(ShownFrame())) {
    case AlertQueue::Arrival::Refresh: frame_->RefreshAlerts(); return;
    case AlertQueue::Arrival::Keep: return;
    case AlertQueue::Arrival::Take: break;
  }
  IUIAlertSource* source = nullptr;
  IUINotification* notification = Head(ListNotifications, source);
  if (notification == nullptr) return MissingAlert(ListNotifications);

  const std::int32_t formType = ReadNumber(notification, key::FormType, 0);
  if (auto frame = CreateFrame(ListNotifications, formType, source, notification))
    ShowAlertFrame(std::move(frame));
  else
    DropAlert(ListNotifications);
}

void TToastMainForm::CreateCampaignFrame() {
  if (!AlertQueue::TakesCampaign(ShownFrame())) return;
  IUIAlertSource* source = nullptr;
  IUINotification* notification = Head(ListCampaigns, source);
  if (notification == nullptr) return MissingAlert(ListCampaigns);
  std::unique_ptr<AlertFrame> frame = CreateFrame(ListCampaigns, 0, source, notification);
  if (frame && frame->HasContent()) return ShowAlertFrame(std::move(frame));
  if (frame) Discard(std::move(frame));
  DropAlert(ListCampaigns);
}

std::unique_ptr<AlertFrame> TToastMainForm::CreateFrame(std::int32_t list, std::int32_t formType,
                                                        IUIAlertSource* source,
                                                        IUINotification* notification) {
  return frames_.Create(list, formType, {this, source, notification, context_.Get()});
}

void TToastMainForm::RunPreparedAction(IUINotification* notification) {
  // Read before the alert is removed: the notification is the product's until then.
  const std::wstring name = ReadText(notification, key::action, kActionTextChars);
  CloseCurrentAlert();
  if (!finalized_) kxua::RunPreparedAction(context_.Get(), name, PreparedObject::AsRegistered);
}

bool TToastMainForm::ArmExpiry(IUINotification* notification) {
  const auto expiry = static_cast<std::uint32_t>(ReadNumber(notification, key::AlertExpirationDate, 0));
  if (expiry == 0 || finalized_) return true;
  platform::Platform& system = platform::Get();
  const AlertQueue::Expiry verdict = AlertQueue::ExpiryOf(expiry, system.UnixTime());
  if (!verdict.shows) {
    notification->SetResponse(ResponseNone);
    return false;
  }
  expiring_ = notification;
  expiryTick_ = system.TickCount() + verdict.waitMs;
  DiscardAlert->SetInterval(static_cast<std::uint32_t>(std::min(verdict.waitMs, kLongestTimerIntervalMs)));
  DiscardAlert->SetEnabled(true);
  return true;
}

void TToastMainForm::DiscardAlertTimer() {
  // A wait longer than one timer interval is made of steps.
  const std::uint64_t now = platform::Get().TickCount();
  if (now < expiryTick_) {
    DiscardAlert->SetInterval(
        static_cast<std::uint32_t>(std::min(expiryTick_ - now, kLongestTimerIntervalMs)));
    return;
  }
  if (stepping_) {
    // A nested loop serves the tick while another step waits for the product.
    DiscardAlert->SetInterval(kStepRetryMs);
    return;
  }
  Step step(*this);
  DiscardAlert->SetEnabled(false);
  if (expiring_ != nullptr) expiring_->SetResponse(ResponseNone);
  CloseCurrentAlert();
}

void TToastMainForm::CloseCurrentAlert() {
  if (finalized_) return;
  DiscardAlert->SetEnabled(false);
  expiring_ = nullptr;
  FreeFrame();
  const std::int32_t list = queue_.Current();
  if (list >= ListNotifications && list <= ListCampaigns) manager_->RemoveAlert(list, 0);
  queue_.Finished();
  PostMessage(kMsgCheckAlerts);
}

void TToastMainForm::DropAlert(std::int32_t list) {
  if (finalized_) return;
  manager_->RemoveAlert(list, 0);
  queue_.Abandoned();
  PostMessage(kMsgCheckAlerts);
}

void TToastMainForm::DropTakenAlert() {
  // Only the single alert being taken can have its expiry armed.
  DiscardAlert->SetEnabled(false);
  expiring_ = nullptr;
  DropAlert(queue_.Current());
}

void TToastMainForm::MissingAlert(std::int32_t list) {
  switch (AlertQueue::WhenMissing(list)) {
    case AlertQueue::Missing::EndRun:
      FreeFrame();
      queue_.Finished();
      PostMessage(closeMessage_);
      return;
    case AlertQueue::Missing::Wait:
      // Nothing is shown and nothing removed; checking at once would spin while the
      // manager keeps the alert back.
      queue_.Abandoned();
      return;
    case AlertQueue::Missing::Drop: DropAlert(list); return;
  }
}

}  // namespace kxua
