// A scenario for the demo runner: alerts that arrive over time, the user's input,
// the product's brand and language. Read from JSON; see the README for the format.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kxua::demo {

struct Value {
  std::wstring name;
  // Text, 32-bit number, 64-bit number, flag; or seconds from the start of the
  // run, written as a Unix time when the alert arrives.
  struct SecondsFromStart {
    std::int64_t seconds;
  };
  // How far from the start a moment may lie: enough to reach either end of 32-bit
  // Unix time from any start, little enough that start + seconds cannot overflow.
  static constexpr std::int64_t kMomentSpan = 0xFFFFFFFFLL;
  std::variant<std::wstring, std::int32_t, std::uint64_t, bool, SecondsFromStart> value;
};

// The latest moment of a run, in milliseconds: the longest a system timer waits, so
// that every time of a scenario fits the waits of either target.
inline constexpr std::uint64_t kLatestMilliseconds = 0x7FFFFFFF;

struct AlertEvent {
  std::uint64_t at = 0;  // milliseconds from the start of the run
  std::int32_t list = 1;
  std::vector<Value> values;
  // The product queues it and signals OnAlertsChanged from another thread.
  bool fromThread = false;
};

struct InputEvent {
  enum class Kind { Key, Finalize, Click, Hover, Drag };
  std::uint64_t at = 0;
  Kind kind = Kind::Key;
  std::uint32_t key = 0;  // virtual-key code
  std::wstring control;   // Click, Hover: the name of a control of the shown frame
  int x = 0, y = 0;       // Drag: where the toast's top-left corner goes on screen
  std::uint64_t holdMs = 0;  // Drag: how long the button stays down after the move
};

// The product's own code inside one of its calls: from `at` on, its next call of
// `inside` runs a modal loop of `ms` milliseconds (serving the thread's messages),
// or calls KXUA_Finalize.
struct ProductCallEvent {
  enum class Call { ExecuteAction, RemoveAlert, GetTotalCount };
  std::uint64_t at = 0;
  Call inside = Call::ExecuteAction;
  bool finalize = false;  // else a modal loop
  std::uint64_t ms = 0;
};

// A product service served, from `at` until `until`, by an object without the
// service's interface: the library's failure reports come up, and the user answers
// each "No" after the scenario's questionMs.
struct BrokenServicePeriod {
  std::uint64_t at = 0;
  std::uint64_t until = 0;
  std::wstring service;  // its ProgID
};

// A full-screen program (a game) in front of the desktop from `at` until `until`,
// milliseconds from the start, with the product's game-mode setting switched on or
// off meanwhile. Outside every period nothing is full-screen and the product leaves
// the setting unset.
struct FullScreenPeriod {
  std::uint64_t at = 0;
  std::uint64_t until = 0;
  bool gameMode = true;
};

// What the product installed before the run: the testbed's demo brand (as the
// product's setup installs it, so that the demo looks like the product), or none.
enum class Brand { Demo, None };

struct Scenario {
  Brand brand = Brand::Demo;
  std::wstring language = L"eng";
  std::vector<AlertEvent> alerts;
  std::vector<InputEvent> input;
  std::vector<FullScreenPeriod> fullScreen;  // in time order, none overlapping
  std::vector<ProductCallEvent> productCalls;
  std::vector<BrokenServicePeriod> brokenServices;
  std::uint64_t questionMs = 0;  // how long the user reads a failure report
  bool highContrast = false;  // the system's high-contrast mode, for the whole run
  int screenDpi = 96;         // the screen's pixels per inch, for the whole run
  std::uint64_t end = 60000;  // the run is ended here at the latest
};

class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ScenarioError naming what is wrong and where: a value of the wrong kind, a
// number out of its range (numbers are never wrapped), an event after the end.
Scenario ParseScenario(const std::string& json);

// The parts of a scenario that other files of alerts share, read the same way:
// an alert's "list" (ListAlerts when absent) and a notification's "values".
std::int32_t ParseList(const nlohmann::json& alert, const std::string& where);
std::vector<Value> ParseValues(const nlohmann::json& values, const std::string& where);

}  // namespace kxua::demo
