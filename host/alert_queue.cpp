/*
 * Holds the queue's decisions as small functions: Take picks the list and makes the check's
 * game-mode rules, which MayShow and FullScreenSuppresses then read, so both need Take to have run
 * first.
 */
#include "host/alert_queue.h"

#include "host/host_constants.h"
#include "kxua/values.h"
#include "model/notification.h"

namespace kxua {

AlertQueue::Check AlertQueue::Begin(std::uint32_t total) {
  if (total == 0) return Check::EndRun;
  // A single alert already being taken blocks every other list until it finishes.
  return current_ == ListAlerts ? Check::KeepSingle : Check::Take;
}

std::int32_t AlertQueue::Take(const Counts& counts) {
  // The rules read their inputs once per check, when an answer first needs them.
  rules_.emplace(settings_);
  if (counts.alerts > 0)
    current_ = ListAlerts;
  else if (counts.notifications > 0)
    current_ = ListNotifications;
  else if (counts.campaigns > 0)
    current_ = ListCampaigns;
  else
    return -1;
  return current_;
}

bool AlertQueue::MayShow() {
  switch (current_) {
    case ListAlerts: return rules_->MayShowAskAlert();
    case ListNotifications: return rules_->MayShowInfoAlert();
    case ListCampaigns: return rules_->MayShowCampaignAlert();
    default: return false;
  }
}

bool AlertQueue::FullScreenSuppresses() { return rules_->FullScreenSuppresses(); }

AlertQueue::FullScreenAnswer AlertQueue::AnswerForFullScreen(IUINotification* notification) {
  // A missing FullScreenVisible flag counts as true, so only a notification that says it does not
  // show on full screen is answered unshown.
  if (notification == nullptr || ReadFlag(notification, key::FullScreenVisible, true)) return {};
  return {true, FindNumber(notification, key::DefaultResponse)};
}

AlertQueue::Expiry AlertQueue::ExpiryOf(std::uint32_t expiry, std::int64_t now) {
  if (expiry == 0) return {};
  // For example, expiry 1000 and now 900 with a margin smaller than 100 give a wait of 100000 ms.
  if (now + kExpiryMarginSeconds >= expiry) return {false, 0};
  return {true, static_cast<std::uint64_t>(expiry - now) * 1000};
}

bool AlertQueue::RunsPreparedAction(std::int32_t formType) {
  return formType == alerts_form::PreparedAction || formType == alerts_form::PreparedAction2;
}

AlertQueue::Arrival AlertQueue::OnNotifications(Shown shown) {
  switch (shown) {
    case Shown::Nothing:
    case Shown::Campaign: return Arrival::Take;
    case Shown::Paging: return Arrival::Refresh;
    case Shown::Single: return Arrival::Keep;
  }
  return Arrival::Keep;
}

AlertQueue::Missing AlertQueue::WhenMissing(std::int32_t list) {
  if (list == ListAlerts) return Missing::EndRun;
  // Any list other than these two, including -1, is dropped.
  return list == ListNotifications ? Missing::Wait : Missing::Drop;
}

}  // namespace kxua
