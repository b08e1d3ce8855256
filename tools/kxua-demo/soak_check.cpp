#include "tools/kxua-demo/soak_check.h"

#include <cwctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "host/placement.h"
#include "model/utf8.h"
#include "platform/sim/sim_platform.h"
#include "kxua/alerts.h"
#include "kxua/values.h"
#include "tools/kxua-demo/generator.h"

namespace kxua::demo {

namespace {

using nlohmann::json;

constexpr std::int32_t kRestartForm = alerts_form::TfrSynchronizationRestart;
// How long a run may go on with nothing pending and no nested loop running: the
// host's 10 ms close timer, and the driver's 10 ms between looks, with room.
constexpr std::uint64_t kIdleRunMs = 50;

// The codes the scenario's clicks can write: a button's only when it is clicked.
std::set<std::int32_t> ButtonCodes(const Scenario& scenario) {
  // Controls are named as a screen reader reads them, case ignored.
  const auto fold = [](std::wstring name) {
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    return name;
  };
  const std::wstring restart = fold(WideFromUtf8(kRestartButton));
  std::set<std::int32_t> codes;
  for (const InputEvent& input : scenario.input)
    if (input.kind == InputEvent::Kind::Click && fold(input.control) == restart)
      codes.insert(kRestartResponse);
  return codes;
}

template <class T>
std::optional<T> Read(const AlertEvent& alert, const wchar_t* name) {
  for (const Value& v : alert.values)
    if (v.name == name)
      if (const auto* value = std::get_if<T>(&v.value)) return *value;
  return std::nullopt;
}

std::optional<std::int32_t> DefaultResponse(const AlertEvent& alert) {
  return Read<std::int32_t>(alert, L"DefaultResponse");
}

// A single alert that asks (the restart alert that needs an answer) and that a
// full-screen program cannot take off the screen unanswered: every way it leaves
// the screen writes a response, so one removed without any was closed by a
// request that was not its own.
bool AlwaysAnswered(const AlertEvent& alert) {
  const bool hiddenWithoutAnswer =
      Read<bool>(alert, L"FullScreenVisible") == false && !DefaultResponse(alert);
  return alert.list == ListAlerts && Read<std::int32_t>(alert, L"FormType") == kRestartForm &&
         Read<bool>(alert, L"ResponseNeeded") == true && !hiddenWithoutAnswer;
}

// The responses of each removed notification, by alert; -1 for a notification the
// scenario did not make.
std::multimap<long, json> Removed(const json& report) {
  std::multimap<long, json> removed;
  for (const json& removal : report["removed"])
    for (const json& notification : removal["notifications"])
      removed.emplace(notification["alert"].get<long>(), notification["responses"]);
  return removed;
}

}  // namespace

std::vector<std::string> CheckSoak(const Scenario& scenario, const json& report) {
  std::vector<std::string> broken;
  if (report["result"] != 0) broken.push_back("the last run's result is " + report["result"].dump());
  // Every run ends by itself, or by a finalize the scenario made; one still going at
  // the scenario's end, or left waiting for nothing, is a run that never ends.
  for (std::size_t i = 0; i < report["runEnds"].size(); ++i) {
    const json& end = report["runEnds"][i];
    const std::string run = "run " + std::to_string(i);
    if (end["by"] != "itself" && end["by"] != "finalize")
      broken.push_back(run + " ended by " + end["by"].get<std::string>() + " at " + end["at"].dump());
    else if (end["by"] == "itself" && end.value("idleMs", std::uint64_t{0}) > kIdleRunMs)
      broken.push_back(run + " went on " + end["idleMs"].dump() + " ms with nothing left, ending at " +
                       end["at"].dump());
  }
  for (const auto& [list, count] : report["pending"].items())
    if (count != 0) broken.push_back(count.dump() + " pending in " + list + " at the end");
  const platform::Rect area =
      WorkArea(sim::SimPlatform::kDefaultScreen, sim::SimPlatform::kDefaultTaskbar);
  for (std::size_t i = 0; i < report["shown"].size(); ++i) {
    // The user may hold it anywhere; it comes back inside when let go.
    if (report["shown"][i].value("held", false)) continue;
    const json& bounds = report["shown"][i]["bounds"];
    const int left = bounds["left"], top = bounds["top"];
    if (left < area.left || top < area.top || left + bounds["width"].get<int>() > area.right ||
        top + bounds["height"].get<int>() > area.bottom)
      broken.push_back("shown[" + std::to_string(i) + "] lies outside the work area: " +
                       bounds.dump());
  }
  const std::multimap<long, json> removed = Removed(report);
  if (removed.count(-1) > 0) broken.push_back("a notification the scenario did not make was removed");
  const std::set<std::int32_t> buttons = ButtonCodes(scenario);
  for (std::size_t i = 0; i < scenario.alerts.size(); ++i) {
    const std::string alert = "alert " + std::to_string(i);
    const auto [first, last] = removed.equal_range(static_cast<long>(i));
    const auto times = std::distance(first, last);
    if (times != 1) broken.push_back(alert + " was removed " + std::to_string(times) + " times");
    const std::optional<std::int32_t> byDefault = DefaultResponse(scenario.alerts[i]);
    if (AlwaysAnswered(scenario.alerts[i]))
      for (auto it = first; it != last; ++it)
        if (it->second.empty()) broken.push_back(alert + ", a question, was removed unanswered");
    for (auto it = first; it != last; ++it)
      for (const json& response : it->second) {
        const auto code = response.get<std::int32_t>();
        if (code != 0 && code != byDefault && buttons.count(code) == 0)
          broken.push_back(alert + " was answered " + std::to_string(code));
      }
  }
  return broken;
}

SoakCounts CountSoak(const Scenario& scenario, const json& report) {
  SoakCounts counts;
  counts.alerts = scenario.alerts.size();
  counts.shown = report["shown"].size();
  counts.removals = report["removed"].size();
  counts.runs = report["runEnds"].size();
  for (const json& end : report["runEnds"]) counts.runsFinalized += end["by"] == "finalize" ? 1 : 0;
  for (const InputEvent& input : scenario.input)
    counts.heldDrags += input.kind == InputEvent::Kind::Drag && input.holdMs > 0 ? 1 : 0;
  counts.productCalls = scenario.productCalls.size();
  for (const AlertEvent& alert : scenario.alerts) counts.fromThreads += alert.fromThread ? 1 : 0;
  const std::set<std::int32_t> buttons = ButtonCodes(scenario);
  for (const auto& [alert, responses] : Removed(report)) {
    if (responses.empty() || alert < 0) continue;
    ++counts.answered;
    const auto last = responses.back().get<std::int32_t>();
    if (last == 0)
      ++counts.withZero;
    else if (last == DefaultResponse(scenario.alerts[static_cast<std::size_t>(alert)]))
      ++counts.byDefault;
    else if (buttons.count(last) > 0)
      ++counts.byButton;
  }
  return counts;
}

}  // namespace kxua::demo
