// Runs a scenario through the library's entry point with the testbed as the
// product, and reports what happened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testbed/action_manager.h"
#include "testbed/notification.h"
#include "testbed/tracking.h"
#include "tools/kxua-demo/scenario.h"
#include "tools/kxua-demo/target.h"

namespace kxua::demo {

// How often the toast is looked at, in milliseconds.
inline constexpr std::uint64_t kSampleInterval = 10;

// A PNG of the toast, under the file name that its "shown" entry's "picture" gives:
// the entry's place in the list (from 01) and the frame class, as
// "01-TfrGenericInformative.png".
struct Picture {
  std::string name;
  std::vector<std::uint8_t> png;
};

// The report of the run; throws ScenarioError, before anything runs, for a moment
// ("secondsFromStart") that does not fit 32-bit Unix time from this run's start, and
// for full-screen periods on a target that cannot stage them.
// `pictures` receives a picture for every "shown" entry the
// platform could take one for (entries without have no "picture").
nlohmann::json RunScenario(const Scenario& scenario, Target& target,
                           std::vector<Picture>& pictures);
// The same, for callers that want only the report.
nlohmann::json RunScenario(const Scenario& scenario, Target& target);

// A notification of the product holding `values`, its moments written as Unix time
// from `start`.
std::shared_ptr<testbed::Notification> MakeNotification(const std::vector<Value>& values, std::int64_t start);
// What the product's action manager was asked, and what its tracking service
// heard, as the report lists them.
nlohmann::json ActionsJson(const testbed::ActionManager& manager);
nlohmann::json TrackingJson(const testbed::TrackingEvents& service);
// "alerts", "notifications", "campaigns", as scenarios name the lists; "unknown"
// for any other id.
const char* ListName(std::int32_t list);

}  // namespace kxua::demo
