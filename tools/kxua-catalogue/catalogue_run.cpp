#include "tools/kxua-catalogue/catalogue_run.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "model/notification.h"
#include "testbed/product.h"
#include "tools/kxua-demo/driver.h"

namespace kxua::catalogue {

namespace {

constexpr std::uint64_t kLookEveryMs = 10;
// Once the frame shows: for its fit to the host and its first paint.
constexpr std::uint64_t kSettleMs = 100;
// A sample whose frame never shows (its alert was dropped) is given up on.
constexpr std::uint64_t kGiveUpMs = 3000;
// For the toast to act on a press: open, answer, or wait for a dialog.
constexpr std::uint64_t kPressMs = 800;

// The capacities the library's reader chose for each text key, while a showing
// runs: told by the library's own reads in this process.
std::map<std::wstring, std::set<std::size_t>>* capacities = nullptr;

void Witness(IUINotification*, const wchar_t* key, std::size_t capacity) {
  if (capacities != nullptr && key != nullptr) (*capacities)[key].insert(capacity);
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

CatalogueRunner::CatalogueRunner(demo::Target& target, std::wstring language)
    : target_(target), language_(std::move(language)) {
  target_.InstallDemoBrand(language_);
  WitnessTextReads(Witness);
}

CatalogueRunner::~CatalogueRunner() { WitnessTextReads(nullptr); }

Showing CatalogueRunner::Show(const CatalogueAlert& alert, Sample sample, const ShowOptions& options) {
  testbed::Product product(language_);
  testbed::ContextClassRegistration contextClass(product.Context());
  const CatalogueAlert::Notifications& sent = alert.Of(sample);
  std::vector<std::shared_ptr<testbed::Notification>> notifications;
  for (std::size_t i = 0; i < sent.count; ++i) {
    notifications.push_back(demo::MakeNotification(sent.values, target_.UnixTime()));
    if (alert.list == ListNotifications)
      product.Manager().AddNotification(notifications.back(), testbed::Signal::None);
    else
      product.Manager().Add(alert.list, notifications.back(), testbed::Signal::None);
  }

  Showing showing;
  std::map<std::wstring, std::set<std::size_t>> read;
  capacities = &read;
  const int generation = ++generation_;
  seen_ = false;
  const std::uint64_t start = target_.Now();
  // Timers of a showing may fire in a later run; they check whose they are first.
  target_.At(start + kLookEveryMs, [this, generation, &options, &showing, start] {
    if (generation == generation_) Step(generation, options, showing, start);
  });
  IUnknown* context = product.Context();
  context->AddRef();  // the call's reference
  target_.Initialize(&product.Manager(), context);
  ++generation_;  // what is still scheduled for this showing now does nothing
  capacities = nullptr;

  std::vector<std::pair<std::string, std::wstring>> reads;
  for (const auto& notification : notifications)
    for (const auto& one : notification->Reads()) AddOnce(reads, one);
  for (const auto& [kind, key] : reads) {
    Showing::Read entry{kind, key, {}};
    if (kind == "text" && read.count(key)) entry.capacities.assign(read[key].begin(), read[key].end());
    showing.reads.push_back(std::move(entry));
  }
  for (const std::wstring& id : product.Texts().Asked()) AddOnce(showing.asked, id);
  for (const auto& notification : notifications)
    for (std::int32_t response : notification->Responses()) showing.responses.push_back(response);
  showing.actions = demo::ActionsJson(product.Actions());
  showing.tracking = demo::TrackingJson(product.Tracking());
  return showing;
}

void CatalogueRunner::Step(int generation, const ShowOptions& options, Showing& showing, std::uint64_t since) {
  const auto again = [this, generation, &options, &showing, since](std::uint64_t after) {
    target_.At(target_.Now() + after, [this, generation, &options, &showing, since] {
      if (generation == generation_) Step(generation, options, showing, since);
    });
  };
  const std::optional<demo::ToastState> toast = target_.Toast();
  if (!toast || !toast->visible || toast->frame.empty()) {
    if (target_.Now() - since >= kGiveUpMs)
      End(generation);
    else
      again(kLookEveryMs);
    return;
  }
  if (!seen_) {
    seen_ = true;
    again(kSettleMs);
    return;
  }
  showing.frame = toast->frame;
  if (options.picture) showing.picture = target_.Picture();
  showing.accessible = target_.Accessible();
  if (options.whileShown) options.whileShown();
  if (!options.press) return End(generation);
  target_.DoAccessibleAction(*options.press);
  target_.At(target_.Now() + kPressMs, [this, generation] { End(generation); });
}

void CatalogueRunner::End(int generation) {
  if (generation == generation_) target_.Finalize();
}

}  // namespace kxua::catalogue
