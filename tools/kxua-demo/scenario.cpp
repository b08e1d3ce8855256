/*
 * Turns scenario JSON text into a Scenario, checking each field it reads and throwing
 * ScenarioError on the first bad one, with a place such as "alerts[3]" before the message.
 * ParseScenario reads the top-level settings and then each list through ForEachObject. Each item's
 * "at" is read by Milliseconds and checked by BeforeEnd against the end already read, so "end" has
 * to be parsed before the lists. Alert values go through ValueOf, and every number goes through
 * WholeNumber, which rejects a number that does not fit instead of wrapping it. Fields that are
 * absent leave the Scenario's own defaults in place.
 */
#include "tools/kxua-demo/scenario.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "kxua/alerts.h"
#include "model/utf8.h"

namespace kxua::demo {

namespace {

using nlohmann::json;

// Every check reports through here, so each message starts with the field or list item it
// concerns.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ScenarioError(where + ": " + what);
}

// A whole JSON number within [low, high]; none for anything else (a fraction, a text,
// a number out of range), so that no value is wrapped on its way in. The JSON library
// keeps non-negative numbers unsigned and negative ones signed, each exact.
template <class T>
std::optional<T> WholeNumber(const json& v, T low = std::numeric_limits<T>::min(),
                             T high = std::numeric_limits<T>::max()) {
  // T must fit 64 bits, so that casting either bound to std::uint64_t below keeps its value exact.
  static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::uint64_t));
  // A non-negative number can reach a signed T only if high is non-negative, and only then can it
  // be compared as unsigned. For example, 3000000000 read as std::int32_t is above 2147483647 and
  // yields none. The low check matters only when low is positive: 50 against screenDpi's 96 fails.
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (high < 0 || n > static_cast<std::uint64_t>(high)) return std::nullopt;
      if (low > 0 && n < static_cast<std::uint64_t>(low)) return std::nullopt;
    } else {
      // For an unsigned T both bounds are unsigned already, so a plain comparison is enough.
      if (n < low || n > high) return std::nullopt;
    }
    return static_cast<T>(n);
  }
  // An integer that is not unsigned is negative. For an unsigned T it falls through to none, so -1
  // never becomes UINT64_MAX. Fractions fail both tests.
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();  // negative here
    if constexpr (std::is_signed_v<T>) {
      if (n < low || n > high) return std::nullopt;
      return static_cast<T>(n);
    }
  }
  return std::nullopt;
}

// This text is shared by every millisecond field's error message.
const std::string kMillisecondsRange = "a whole number of milliseconds from 0 to " +
                                       std::to_string(kLatestMilliseconds);

std::uint64_t Milliseconds(const json& event, const std::string& where) {
  // An event without "at" happens at 0, the start of the run.
  if (!event.contains("at")) return 0;
  const auto at = WholeNumber<std::uint64_t>(event["at"], 0, kLatestMilliseconds);
  if (!at) Fail(where, "\"at\" must be " + kMillisecondsRange);
  return *at;
}


Value ValueOf(const std::string& name, const json& v, const std::string& where) {
  // The int32 0 is only a placeholder. Each branch below either replaces it or fails.
  Value value{WideFromUtf8(name), std::int32_t{0}};
  if (v.is_string()) {
    value.value = WideFromUtf8(v.get<std::string>());
  } else if (v.is_boolean()) {
    value.value = v.get<bool>();
  } else if (v.is_number_integer()) {
    // The full int32 range applies here: 2147483648 arrives unsigned, exceeds high and is refused,
    // and the message points the author to number64.
    const auto n = WholeNumber<std::int32_t>(v);
    if (!n) Fail(where, "\"" + name + "\" does not fit 32 bits; write {\"number64\": ...}");
    value.value = *n;
  } else if (v.is_object() && v.size() == 1 && v.contains("number64") && v["number64"].is_number_unsigned()) {
    value.value = v["number64"].get<std::uint64_t>();
  } else if (v.is_object() && v.size() == 1 && v.contains("secondsFromStart") &&
             v["secondsFromStart"].is_number_integer()) {
    // The window is symmetric, so a moment may lie up to kMomentSpan seconds before the start as
    // well as after it.
    const auto seconds = WholeNumber<std::int64_t>(v["secondsFromStart"], -Value::kMomentSpan,
                                                   Value::kMomentSpan);
    if (!seconds)
      Fail(where, "\"" + name + "\": \"secondsFromStart\" must lie within " +
                      std::to_string(Value::kMomentSpan) + " seconds of the start");
    value.value = Value::SecondsFromStart{*seconds};
  } else {
    Fail(where, "\"" + name + "\" must be a text, a whole number, true or false, "
                "{\"number64\": n} or {\"secondsFromStart\": n}");
  }
  return value;
}

InputEvent InputOf(const json& event, const std::string& where) {
  // Key names map to fixed codes. A bare number from 0 to 255 is taken as the code itself.
  static const std::map<std::string, std::uint32_t> keys = {
      {"left", 0x25}, {"up", 0x26}, {"right", 0x27}, {"down", 0x28}, {"escape", 0x1B}, {"enter", 0x0D}};
  InputEvent input;
  input.at = Milliseconds(event, where);
  // Only one kind is read per event, in this order: key, finalize, click or hover, drag. An object
  // carrying several kinds is read as the first one found.
  if (event.contains("key")) {
    const json& key = event["key"];
    if (key.is_string() && keys.count(key.get<std::string>()))
      input.key = keys.at(key.get<std::string>());
    else if (const auto code = WholeNumber<std::uint32_t>(key, 0, 255))
      input.key = *code;
    else
      Fail(where, "\"key\" must be a virtual-key code or one of left, up, right, down, escape, enter");
    input.kind = InputEvent::Kind::Key;
  } else if (event.contains("finalize")) {
    input.kind = InputEvent::Kind::Finalize;
  } else if (event.contains("click") || event.contains("hover")) {
    const char* what = event.contains("click") ? "click" : "hover";
    const json& name = event[what];
    if (!name.is_string() || name.get<std::string>().empty())
      Fail(where, std::string("\"") + what + "\" must be the name of a control of the shown frame");
    // When both "click" and "hover" are present, the event is a click.
    input.kind = event.contains("click") ? InputEvent::Kind::Click : InputEvent::Kind::Hover;
    input.control = WideFromUtf8(name.get<std::string>());
  } else if (event.contains("drag")) {
    const json& to = event["drag"];
    // Fail never returns, so *at is reached only when the coordinate was present and in range.
    const auto coordinate = [&](const char* axis) {
      const auto at = to.is_object() && to.contains(axis)
                          ? WholeNumber<int>(to[axis], -32768, 32767)
                          : std::nullopt;
      if (!at)
        Fail(where, "\"drag\" must be {\"x\": X, \"y\": Y}, whole screen coordinates "
                    "from -32768 to 32767");
      return *at;
    };
    input.kind = InputEvent::Kind::Drag;
    input.x = coordinate("x");
    input.y = coordinate("y");
    // "holdMs" is optional. Without it, holdMs keeps InputEvent's default.
    if (event.contains("holdMs")) {
      const auto hold = WholeNumber<std::uint64_t>(event["holdMs"], 0, kLatestMilliseconds);
      if (!hold) Fail(where, "\"holdMs\" must be " + kMillisecondsRange);
      input.holdMs = *hold;
    }
  } else {
    Fail(where, "an input event needs \"key\", \"click\", \"hover\", \"drag\" or \"finalize\"");
  }
  return input;
}

ProductCallEvent ProductCallOf(const json& event, const std::string& where) {
  static const std::map<std::string, ProductCallEvent::Call> calls = {
      {"ExecuteAction", ProductCallEvent::Call::ExecuteAction},
      {"RemoveAlert", ProductCallEvent::Call::RemoveAlert},
      {"GetTotalCount", ProductCallEvent::Call::GetTotalCount}};
  ProductCallEvent call;
  call.at = Milliseconds(event, where);
  // A missing "inside" becomes null, which fails the is_string test below.
  const json inside = event.value("inside", json());
  if (!inside.is_string() || calls.count(inside.get<std::string>()) == 0)
    Fail(where, "\"inside\" must be \"ExecuteAction\", \"RemoveAlert\" or \"GetTotalCount\"");
  call.inside = calls.at(inside.get<std::string>());
  const json does = event.value("does", json());
  // A missing "does" is null and matches neither text, so it ends in the error branch.
  if (does == "finalize") {
    call.finalize = true;
  } else if (does == "modalLoop") {
    const auto ms = event.contains("ms") ? WholeNumber<std::uint64_t>(event["ms"], 0, kLatestMilliseconds)
                                         : std::nullopt;
    if (!ms) Fail(where, "a modal loop needs \"ms\", " + kMillisecondsRange);
    call.ms = *ms;
  } else {
    Fail(where, "\"does\" must be \"modalLoop\" or \"finalize\"");
  }
  return call;
}

// What comes after the end would never happen, and would leave no trace in the report.
void BeforeEnd(std::uint64_t at, std::uint64_t end, const std::string& where) {
  if (at > end)
    Fail(where, "\"at\" " + std::to_string(at) + " is after the end (" + std::to_string(end) +
                    "), so it would never happen");
}

// The end of a period that begins at `at`.
std::uint64_t Until(const json& period, std::uint64_t at, const std::string& where) {
  // The lower bound of at + 1 forces the period to be non-empty: with at 5000, "until" 5000 is
  // refused and 5001 passes.
  const auto until = period.contains("until")
                         ? WholeNumber<std::uint64_t>(period["until"], at + 1, kLatestMilliseconds)
                         : std::nullopt;
  if (!until) Fail(where, "\"until\" must be " + kMillisecondsRange + ", after \"at\"");
  return *until;
}

// Calls `read(item, where)` for each item of the scenario's list `name`, if it has
// one; every item must be an object.
template <class Read>
void ForEachObject(const json& document, const char* name, Read read) {
  // A missing list counts as empty. A list that is present must be an array.
  if (!document.contains(name)) return;
  if (!document[name].is_array()) Fail(name, "must be a list");
  std::size_t index = 0;
  for (const json& item : document[name]) {
    // The first item of "alerts" is reported as "alerts[0]".
    const std::string where = std::string(name) + "[" + std::to_string(index++) + "]";
    if (!item.is_object()) Fail(where, "must be an object");
    read(item, where);
  }
}

}  // namespace

std::int32_t ParseList(const json& alert, const std::string& where) {
  static const std::map<std::string, std::int32_t> lists = {
      {"alerts", ListAlerts}, {"notifications", ListNotifications}, {"campaigns", ListCampaigns}};
  // An alert that names no list goes to the alerts list.
  if (!alert.contains("list")) return ListAlerts;
  const json& list = alert["list"];
  if (list.is_string() && lists.count(list.get<std::string>())) return lists.at(list.get<std::string>());
  // Fail does not return, so the function needs no return after it.
  Fail(where, "\"list\" must be \"alerts\", \"notifications\" or \"campaigns\"");
}

std::vector<Value> ParseValues(const json& values, const std::string& where) {
  if (!values.is_object()) Fail(where, "\"values\" must be an object");
  std::vector<Value> parsed;
  // Values come out in the order that nlohmann::json's object iteration gives, which by default is
  // sorted by name rather than the order they were written in the file.
  for (const auto& [name, v] : values.items()) parsed.push_back(ValueOf(name, v, where));
  return parsed;
}

Scenario ParseScenario(const std::string& text) {
  // Parsing without exceptions marks bad JSON as discarded, which is then reported as a
  // ScenarioError.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) throw ScenarioError("the scenario is not valid JSON");
  if (!document.is_object()) throw ScenarioError("the scenario must be a JSON object");

  Scenario scenario;
  if (document.contains("brand")) {
    const json& brand = document["brand"];
    if (brand == "demo")
      scenario.brand = Brand::Demo;
    else if (brand == "none")
      scenario.brand = Brand::None;
    else
      Fail("brand", "must be \"demo\" or \"none\"");
  }
  if (document.contains("language")) {
    if (!document["language"].is_string()) Fail("language", "must be a text such as \"eng\"");
    scenario.language = WideFromUtf8(document["language"].get<std::string>());
  }
  // Read before any list, because BeforeEnd compares each item with scenario.end. If "end" is
  // absent, the Scenario's default end applies.
  if (document.contains("end")) {
    const auto end = WholeNumber<std::uint64_t>(document["end"], 0, kLatestMilliseconds);
    if (!end) Fail("end", "must be " + kMillisecondsRange);
    scenario.end = *end;
  }
  ForEachObject(document, "alerts", [&](const json& alert, const std::string& where) {
    // fromThread keeps AlertEvent's default unless the alert sets it.
    AlertEvent event{Milliseconds(alert, where), ParseList(alert, where), {}};
    BeforeEnd(event.at, scenario.end, where);
    if (alert.contains("fromThread")) {
      if (!alert["fromThread"].is_boolean()) Fail(where, "\"fromThread\" must be true or false");
      event.fromThread = alert["fromThread"].get<bool>();
    }
    if (alert.contains("values")) event.values = ParseValues(alert["values"], where);
    scenario.alerts.push_back(std::move(event));
  });
  if (document.contains("screenDpi")) {
    const std::optional<int> dpi = WholeNumber<int>(document["screenDpi"], 96, 960);
    if (!dpi) Fail("screenDpi", "must be a whole number from 96 to 960");
    scenario.screenDpi = *dpi;
  }
  if (document.contains("highContrast")) {
    if (!document["highContrast"].is_boolean()) Fail("highContrast", "must be true or false");
    scenario.highContrast = document["highContrast"].get<bool>();
  }
  ForEachObject(document, "fullScreen", [&](const json& period, const std::string& where) {
    // gameMode starts as true, so a period that does not say otherwise is in game mode.
    FullScreenPeriod full{Milliseconds(period, where), 0, true};
    BeforeEnd(full.at, scenario.end, where);
    full.until = Until(period, full.at, where);
    if (period.contains("gameMode")) {
      if (!period["gameMode"].is_boolean()) Fail(where, "\"gameMode\" must be true or false");
      full.gameMode = period["gameMode"].get<bool>();
    }
    // Periods must come in time order and must not overlap. A period may start exactly where the
    // one before it ends.
    if (!scenario.fullScreen.empty() && full.at < scenario.fullScreen.back().until)
      Fail(where, "begins before the period before it ends");
    scenario.fullScreen.push_back(full);
  });
  // The call is parsed first, then its "at" is checked through the entry just pushed.
  ForEachObject(document, "product", [&](const json& event, const std::string& where) {
    scenario.productCalls.push_back(ProductCallOf(event, where));
    BeforeEnd(scenario.productCalls.back().at, scenario.end, where);
  });
  ForEachObject(document, "brokenServices", [&](const json& period, const std::string& where) {
    // These are the same three names the generator breaks.
    static const char* const services[] = {"UA.ActionManager", "UA.TranslatorManager", "KXCCGUIUtils.Config"};
    BrokenServicePeriod broken{Milliseconds(period, where), 0, {}};
    BeforeEnd(broken.at, scenario.end, where);
    broken.until = Until(period, broken.at, where);
    const json service = period.value("service", json());
    if (!service.is_string() ||
        std::find(std::begin(services), std::end(services), service.get<std::string>()) == std::end(services))
      Fail(where, "\"service\" must be \"UA.ActionManager\", \"UA.TranslatorManager\" or "
                  "\"KXCCGUIUtils.Config\"");
    broken.service = WideFromUtf8(service.get<std::string>());
    scenario.brokenServices.push_back(std::move(broken));
  });
  // Without "questionMs", the Scenario's default applies.
  if (document.contains("questionMs")) {
    const auto ms = WholeNumber<std::uint64_t>(document["questionMs"], 0, kLatestMilliseconds);
    if (!ms) Fail("questionMs", "must be " + kMillisecondsRange);
    scenario.questionMs = *ms;
  }
  // Input events are kept in the order written and are not sorted by "at".
  ForEachObject(document, "input", [&](const json& event, const std::string& where) {
    scenario.input.push_back(InputOf(event, where));
    BeforeEnd(scenario.input.back().at, scenario.end, where);
  });
  return scenario;
}

}  // namespace kxua::demo
