/*
 * Keeps three queues of pending alerts for the library to read and remove, plus records of what
 * the library did. Each AlertSource guards its own notifications with its own mutex, and the
 * manager guards its lists, records and hooks with another. The library-facing calls
 * (GetTotalCount, GetCount, GetAlert, RemoveAlert, SetCallBack) answer 0 on success and -1 for a
 * bad list or index. Hooks armed with RunInsideNext and the callback's signals always run with the
 * manager's lock released, so they can call back into the manager.
 */
#include "testbed/alerts_manager.h"

#include <utility>

namespace kxua::testbed {

void AlertSource::Add(std::shared_ptr<Notification> notification) {
  std::lock_guard<std::mutex> lock(mutex_);
  notifications_.push_back(std::move(notification));
}

std::shared_ptr<Notification> AlertSource::At(std::size_t index) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // An out-of-range index yields null, not an exception; the caller gets a shared reference to the
  // notification.
  return index < notifications_.size() ? notifications_[index] : nullptr;
}

std::uint32_t AlertSource::Count() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<std::uint32_t>(notifications_.size());
}

IUINotification* AlertSource::Item(const std::uint32_t& index) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Notifications are only ever appended, so the source's own vector keeps this raw pointer valid
  // while the source lives.
  return index < notifications_.size() ? notifications_[index].get() : nullptr;
}

std::shared_ptr<AlertSource> AlertsManager::Add(std::int32_t list,
                                                std::shared_ptr<Notification> notification,
                                                Signal signal) {
  // Built before the lock is taken; for an invalid list this source is dropped, null is returned
  // and no signal is sent.
  auto source = std::make_shared<AlertSource>(std::move(notification));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ValidList(list)) return nullptr;
    lists_[list].push_back(source);
  }
  // Outside the lock: the callback may call GetTotalCount or GetAlert, which lock the same
  // non-recursive mutex.
  Notify(signal);
  return source;
}

std::shared_ptr<AlertSource> AlertsManager::AddNotification(
    std::shared_ptr<Notification> notification, Signal signal) {
  std::shared_ptr<AlertSource> source;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& list = lists_[ListNotifications];
    // An empty ListNotifications gets a fresh empty source; otherwise the last one collects. Two
    // calls on an empty list give one source with two notifications, and a call after RemoveAlert
    // empties the list starts a new source.
    if (list.empty()) list.push_back(std::make_shared<AlertSource>());
    source = list.back();
  }
  source->Add(std::move(notification));
  Notify(signal);
  return source;
}

void AlertsManager::Notify(Signal signal) {
  // The callback is called outside the lock: the library calls back into us.
  IUIAlertsManagerCallBack* callBack = CallBack();
  if (callBack == nullptr) return;
  // Signal::None matches neither branch, so an alert can be queued silently.
  if (signal == Signal::NewAlert) callBack->OnNewAlert();
  if (signal == Signal::AlertsChanged) callBack->OnAlertsChanged();
}

void AlertsManager::SetDeliverNothing(bool deliverNothing) {
  std::lock_guard<std::mutex> lock(mutex_);
  deliverNothing_ = deliverNothing;
}

void AlertsManager::RunInsideNext(Operation operation, std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Arming again before the operation runs replaces the earlier hook; the enum's order
  // (GetTotalCount 0, RemoveAlert 1) indexes hooks_.
  hooks_[static_cast<int>(operation)] = std::move(hook);
}

void AlertsManager::RunHook(Operation operation) {
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Emptying the slot under the lock makes the hook run once only, even if it re-enters the same
    // operation.
    hook = std::exchange(hooks_[static_cast<int>(operation)], nullptr);
  }
  if (hook) hook();
}

std::vector<AlertsManager::Removal> AlertsManager::Removals() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return removals_;
}

std::size_t AlertsManager::RemovalCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return removals_.size();
}

void AlertsManager::Forget() {
  std::lock_guard<std::mutex> lock(mutex_);
  removals_.clear();
  removals_.shrink_to_fit();
  // Pending lists, the current callback and totalCountCalls_ are kept.
  callBackHistory_.clear();
  callBackHistory_.shrink_to_fit();
}

std::vector<IUIAlertsManagerCallBack*> AlertsManager::CallBackHistory() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return callBackHistory_;
}

IUIAlertsManagerCallBack* AlertsManager::CallBack() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return callBack_;
}

std::size_t AlertsManager::Pending(std::int32_t list) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ValidList(list) ? lists_[list].size() : 0;
}

int AlertsManager::TotalCountCalls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return totalCountCalls_;
}

std::int32_t AlertsManager::GetTotalCount(std::uint32_t& count) {
  // Before the lock, so that alerts the hook adds or removes are counted below.
  RunHook(Operation::GetTotalCount);
  std::lock_guard<std::mutex> lock(mutex_);
  ++totalCountCalls_;
  count = 0;
  // Counts every list even while deliverNothing_ is set.
  for (const auto& list : lists_) count += static_cast<std::uint32_t>(list.size());
  return 0;
}

std::int32_t AlertsManager::GetCount(const std::int32_t& list, std::uint32_t& count) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ValidList(list)) return -1;
  count = static_cast<std::uint32_t>(lists_[list].size());
  return 0;
}

std::int32_t AlertsManager::GetAlert(const std::int32_t& list, const std::int32_t& index,
                                     IUIAlertSource*& source) {
  std::lock_guard<std::mutex> lock(mutex_);
  source = nullptr;
  // With deliverNothing_ set, every GetAlert fails although GetCount still reports alerts; source
  // is cleared first so any failure leaves it null.
  if (deliverNothing_ || !ValidList(list) || index < 0 ||
      static_cast<std::size_t>(index) >= lists_[list].size())
    return -1;
  // The deque holds the source until RemoveAlert, and after that removals_ does.
  source = lists_[list][static_cast<std::size_t>(index)].get();
  return 0;
}

std::int32_t AlertsManager::RemoveAlert(const std::int32_t& list, const std::int32_t& index) {
  RunHook(Operation::RemoveAlert);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ValidList(list) || index < 0 || static_cast<std::size_t>(index) >= lists_[list].size())
    return -1;
  // Erasing shifts later alerts down: after removing index 0, the former index 1 is at 0.
  auto it = lists_[list].begin() + index;
  removals_.push_back({list, *it});  // kept alive: the product reads its answer now
  lists_[list].erase(it);
  return 0;
}

std::int32_t AlertsManager::SetCallBack(IUIAlertsManagerCallBack* callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  callBack_ = callback;
  // Every call is recorded, repeats and nulls included.
  callBackHistory_.push_back(callback);
  return 0;
}

}  // namespace kxua::testbed
