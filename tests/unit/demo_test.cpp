// The demo runner: scenarios that are wrong are refused with the place of the
// fault, and a run's report says what a person saw and what the product got.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "branded_run_fixture.h"
#include "model/alert_colors.h"
#include "model/product_info.h"
#include "model/usage_tracker.h"
#include "model/utf8.h"
#include "model/white_label_catalogue.h"
#include "run_fixture.h"
#include "testbed/pseudo_texts.h"
#include "ui/layout.h"
#include "tools/kxua-demo/driver.h"
#include "tools/kxua-demo/sim_target.h"

namespace kxua::demo {
namespace {

// Each case pairs a scenario with a fragment that its error must contain anywhere. The default end
// is 60000, as the "(60000)" case shows. "at" is limited to 2147483647, drag coordinates to -32768
// through 32767, and keys to 0 through 255. Full-screen periods need "until" greater than "at" and
// must not overlap. Numbers written with a fraction or exponent (1.5, 144.0, 1e3) are refused even
// when whole.
TEST(DemoScenario, FaultsAreNamedWithTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid JSON"},
      {"[]", "must be a JSON object"},
      {R"({"alerts": {}})", "alerts: must be a list"},
      {R"({"alerts": [{"list": "other"}]})", "alerts[0]: \"list\""},
      {R"({"alerts": [{"at": -5}]})", "alerts[0]: \"at\""},
      {R"({"alerts": [{}, {"values": {"FormType": 1.5}}]})", "alerts[1]: \"FormType\""},
      {R"({"alerts": [{"values": {"BytesSize": 5000000000}}]})", "does not fit 32 bits"},
      {R"({"input": [{"at": 5}]})", "input[0]: an input event needs"},
      {R"({"input": [{"key": "f13"}]})", "input[0]: \"key\""},
      {R"({"end": "soon"})", "end: "},
      {R"({"input": [{"click": 3}]})", "input[0]: \"click\" must be the name"},
      {R"({"input": [{"hover": ""}]})", "input[0]: \"hover\" must be the name"},
      {R"({"input": [{"drag": {"x": 10}}]})", "input[0]: \"drag\" must be"},
      {R"({"input": [{"drag": {"x": 10, "y": 1.5}}]})", "input[0]: \"drag\" must be"},
      {R"({"input": [{"drag": [10, 20]}]})", "input[0]: \"drag\" must be"},
      {R"({"brand": "acme"})", "brand: must be \"demo\" or \"none\""},
      {R"({"brand": true})", "brand: must be"},
      // Numbers that do not fit are refused, never wrapped (2^64-1 reads as -1 when
      // taken as a signed 64-bit number).
      {R"({"alerts": [{"values": {"FormType": 18446744073709551615}}]})", "alerts[0]: \"FormType\" does not fit"},
      {R"({"alerts": [{"values": {"FormType": -2147483649}}]})", "alerts[0]: \"FormType\" does not fit"},
      {R"({"alerts": [{"values": {"D": {"secondsFromStart": 9223372036854775807}}}]})", "alerts[0]: \"D\": \"secondsFromStart\""},
      {R"({"alerts": [{"values": {"D": {"secondsFromStart": 18446744073709551615}}}]})", "alerts[0]: \"D\": \"secondsFromStart\""},
      {R"({"alerts": [{"values": {"D": {"secondsFromStart": -4294967296}}}]})", "alerts[0]: \"D\": \"secondsFromStart\""},
      {R"({"alerts": [{"at": 18446744073709551615}]})", "alerts[0]: \"at\" must be"},
      {R"({"alerts": [{"at": 2147483648}]})", "alerts[0]: \"at\" must be"},
      {R"({"input": [{"at": 1e3, "finalize": true}]})", "input[0]: \"at\" must be"},
      {R"({"end": 18446744073709551615})", "end: must be"},
      {R"({"end": -1})", "end: must be"},
      {R"({"input": [{"drag": {"x": 18446744073709551615, "y": 0}}]})", "input[0]: \"drag\" must be"},
      {R"({"input": [{"drag": {"x": 0, "y": -32769}}]})", "input[0]: \"drag\" must be"},
      {R"({"input": [{"drag": {"x": 32768, "y": 0}}]})", "input[0]: \"drag\" must be"},
      {R"({"input": [{"key": 18446744073709551615}]})", "input[0]: \"key\""},
      {R"({"input": [{"key": -1}]})", "input[0]: \"key\""},
      // What lies after the end would never happen and leave no trace.
      {R"({"end": 1000, "alerts": [{}, {"at": 1001}]})", "alerts[1]: \"at\" 1001 is after the end"},
      {R"({"alerts": [{"at": 60001}]})", "alerts[0]: \"at\" 60001 is after the end (60000)"},
      {R"({"end": 10, "input": [{"at": 11, "key": "left"}]})", "input[0]: \"at\" 11 is after the end"},
      {R"({"highContrast": 1})", "highContrast: must be true or false"},
      {R"({"screenDpi": 95})", "screenDpi: must be a whole number from 96 to 960"},
      {R"({"screenDpi": 18446744073709551615})", "screenDpi: must be a whole number from 96 to 960"},
      {R"({"screenDpi": 144.0})", "screenDpi: must be a whole number from 96 to 960"},
      {R"({"fullScreen": {}})", "fullScreen: must be a list"},
      {R"({"fullScreen": [5]})", "fullScreen[0]: must be an object"},
      {R"({"fullScreen": [{"at": 10}]})", "fullScreen[0]: \"until\" must be"},
      {R"({"fullScreen": [{"at": 10, "until": 10}]})", "fullScreen[0]: \"until\" must be"},
      {R"({"fullScreen": [{"until": 18446744073709551615}]})", "fullScreen[0]: \"until\" must be"},
      {R"({"fullScreen": [{"at": 70000, "until": 80000}]})", "fullScreen[0]: \"at\" 70000 is after the end"},
      {R"({"fullScreen": [{"until": 10, "gameMode": 1}]})", "fullScreen[0]: \"gameMode\" must be true or false"},
      {R"({"fullScreen": [{"at": 0, "until": 100}, {"at": 99, "until": 200}]})", "fullScreen[1]: begins before"},
      {R"({"input": [{"drag": {"x": 0, "y": 0}, "holdMs": -1}]})", "input[0]: \"holdMs\" must be"},
      {R"({"input": [{"drag": {"x": 0, "y": 0}, "holdMs": 2147483648}]})", "input[0]: \"holdMs\" must be"},
      {R"({"alerts": [{"fromThread": 1}]})", "alerts[0]: \"fromThread\" must be true or false"},
      {R"({"product": {}})", "product: must be a list"},
      {R"({"product": [{"inside": "GetAlert", "does": "finalize"}]})", "product[0]: \"inside\" must be"},
      {R"({"product": [{"inside": "RemoveAlert", "does": "sleep"}]})", "product[0]: \"does\" must be"},
      {R"({"product": [{"inside": "RemoveAlert", "does": "modalLoop"}]})", "product[0]: a modal loop needs \"ms\""},
      {R"({"product": [{"at": 60001, "inside": "RemoveAlert", "does": "finalize"}]})", "product[0]: \"at\" 60001 is after the end"},
      {R"({"brokenServices": [{"until": 10, "service": "UA.Other"}]})", "brokenServices[0]: \"service\" must be"},
      {R"({"brokenServices": [{"at": 10, "until": 5, "service": "UA.ActionManager"}]})", "brokenServices[0]: \"until\" must be"},
      {R"({"questionMs": "long"})", "questionMs: must be"},
  };
  // Structured binding splits each pair into the scenario text and the expected fragment.
  for (const auto& [text, message] : cases) {
    try {
      ParseScenario(text);
      ADD_FAILURE() << text << " was accepted";
    } catch (const ScenarioError& error) {
      // Unlike the catalogue test, only containment is checked, not the start of the message.
      EXPECT_NE(std::string::npos, std::string(error.what()).find(message)) << error.what();
    }
  }
}

// Each bound accepted here is one step inside a refusal in the test above: end and at 2147483647,
// int32 from -2147483648 to 2147483647, number64 up to UINT64_MAX, drag -32768 and 32767, and key
// 255. A secondsFromStart of -4294967295 is read here even though a run refuses it.
TEST(DemoScenario, NumbersAtTheEdgesOfTheirRangesAreKept) {
  const Scenario scenario = ParseScenario(R"({"end": 2147483647, "alerts": [
      {"at": 2147483647, "values": {"A": 2147483647, "B": -2147483648,
       "C": {"number64": 18446744073709551615}, "D": {"secondsFromStart": -4294967295}}}],
      "input": [{"at": 2147483647, "drag": {"x": -32768, "y": 32767}}, {"key": 255}]})");
  EXPECT_EQ(2147483647u, scenario.end);
  ASSERT_EQ(1u, scenario.alerts.size());
  EXPECT_EQ(2147483647u, scenario.alerts[0].at);
  const std::vector<Value>& values = scenario.alerts[0].values;
  ASSERT_EQ(4u, values.size());
  EXPECT_EQ(std::int32_t{2147483647}, std::get<std::int32_t>(values[0].value));
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int before it is
  // negated.
  EXPECT_EQ(std::int32_t{-2147483647 - 1}, std::get<std::int32_t>(values[1].value));
  EXPECT_EQ(UINT64_MAX, std::get<std::uint64_t>(values[2].value));
  // The parser keeps the offset from the start as a signed count; the 32-bit limit is checked only
  // by RunScenario.
  EXPECT_EQ(-4294967295, std::get<Value::SecondsFromStart>(values[3].value).seconds);
  ASSERT_EQ(2u, scenario.input.size());
  EXPECT_EQ(-32768, scenario.input[0].x);
  EXPECT_EQ(32767, scenario.input[0].y);
  EXPECT_EQ(255u, scenario.input[1].key);
}

// Both offsets parse, but the run refuses them before starting. Start plus 4294967295 passes
// UINT32_MAX for any positive start, and start minus 4294967295 falls below 0. The message names
// alerts[1], the alert holding the value.
TEST(DemoRun, AMomentOutside32BitUnixTimeIsRefusedBeforeTheRun) {
  const char* const cases[] = {
      R"({"brand": "none", "alerts": [{}, {"values": {"Late": {"secondsFromStart": 4294967295}}}]})",
      R"({"brand": "none", "alerts": [{}, {"values": {"Early": {"secondsFromStart": -4294967295}}}]})",
  };
  for (const char* text : cases) {
    const Scenario scenario = ParseScenario(text);
    std::unique_ptr<Target> target = MakeTarget("");
    try {
      RunScenario(scenario, *target);
      ADD_FAILURE() << text << " ran";
    } catch (const ScenarioError& error) {
      EXPECT_NE(std::string::npos, std::string(error.what()).find("alerts[1]: \""))
          << error.what();
      EXPECT_NE(std::string::npos, std::string(error.what()).find("outside 32-bit Unix time"))
          << error.what();
    }
  }
  // The last second that 32 bits hold is taken.
  const std::int64_t start = sim::SimPlatform::kDefaultStartUnixTime;
  const Scenario scenario = ParseScenario(
      R"({"brand": "none", "end": 100, "alerts": [{"values": {"Last": {"secondsFromStart": )" +
      std::to_string(std::int64_t{UINT32_MAX} - start) + "}}}]}");
  std::unique_ptr<Target> target = MakeTarget("");
  EXPECT_NO_THROW(RunScenario(scenario, *target));
}

// Values keep their JSON types: a whole number becomes int32, text becomes wstring, {"number64"}
// becomes uint64, true becomes bool and {"secondsFromStart"} becomes SecondsFromStart.
TEST(DemoScenario, ValuesKeepTheirTypes) {
  const Scenario scenario = ParseScenario(R"({"language": "spa", "end": 500, "alerts": [
      {"at": 20, "list": "notifications", "values": {"FormType": 0, "Path": "C:\\a",
       "BytesSize": {"number64": 5000000000}, "ResponseNeeded": true,
       "AlertExpirationDate": {"secondsFromStart": 60}}}]})");
  EXPECT_EQ(L"spa", scenario.language);
  // A scenario with no "brand" key gets Brand::Demo.
  EXPECT_EQ(Brand::Demo, scenario.brand) << "the demo looks like the product unless told";
  EXPECT_EQ(Brand::None, ParseScenario(R"({"brand": "none"})").brand);
  EXPECT_EQ(500u, scenario.end);
  ASSERT_EQ(1u, scenario.alerts.size());
  const AlertEvent& alert = scenario.alerts[0];
  EXPECT_EQ(ListNotifications, alert.list);
  ASSERT_EQ(5u, alert.values.size());
  // Looks a value up by name; when none matches it records a failure and returns the first value
  // so the test can carry on, and std::get then throws on a type mismatch.
  const auto value = [&](const wchar_t* name) {
    for (const Value& v : alert.values)
      if (v.name == name) return v.value;
    ADD_FAILURE() << "no value";
    return alert.values[0].value;
  };
  EXPECT_EQ(std::int32_t{0}, std::get<std::int32_t>(value(L"FormType")));
  EXPECT_EQ(std::wstring(L"C:\\a"), std::get<std::wstring>(value(L"Path")));
  EXPECT_EQ(5000000000u, std::get<std::uint64_t>(value(L"BytesSize")));
  EXPECT_TRUE(std::get<bool>(value(L"ResponseNeeded")));
  EXPECT_EQ(60, std::get<Value::SecondsFromStart>(value(L"AlertExpirationDate")).seconds);
}

// Parses the loop-related keys: fromThread on an alert, holdMs on a drag, "product" calls (a timed
// modal loop or a finalize) and a broken service with its period.
TEST(DemoScenario, NestedLoopsOfTheUserAndTheProductAreRead) {
  const Scenario scenario = ParseScenario(R"({"questionMs": 2000,
      "alerts": [{"fromThread": true}, {}],
      "input": [{"drag": {"x": 1, "y": 2}, "holdMs": 2147483647}],
      "product": [{"at": 5, "inside": "ExecuteAction", "does": "modalLoop", "ms": 300},
                  {"inside": "GetTotalCount", "does": "finalize"}],
      "brokenServices": [{"at": 1, "until": 2, "service": "KXCCGUIUtils.Config"}]})");
  EXPECT_TRUE(scenario.alerts[0].fromThread);
  EXPECT_FALSE(scenario.alerts[1].fromThread);
  EXPECT_EQ(2147483647u, scenario.input[0].holdMs);
  ASSERT_EQ(2u, scenario.productCalls.size());
  EXPECT_EQ(5u, scenario.productCalls[0].at);
  EXPECT_EQ(ProductCallEvent::Call::ExecuteAction, scenario.productCalls[0].inside);
  // A modalLoop call carries its "ms" and has finalize false; a "finalize" call sets finalize
  // true.
  EXPECT_FALSE(scenario.productCalls[0].finalize);
  EXPECT_EQ(300u, scenario.productCalls[0].ms);
  EXPECT_EQ(ProductCallEvent::Call::GetTotalCount, scenario.productCalls[1].inside);
  EXPECT_TRUE(scenario.productCalls[1].finalize);
  ASSERT_EQ(1u, scenario.brokenServices.size());
  EXPECT_EQ(L"KXCCGUIUtils.Config", scenario.brokenServices[0].service);
  EXPECT_EQ(2u, scenario.brokenServices[0].until);
  EXPECT_EQ(2000u, scenario.questionMs);
}

TEST(DemoRun, ReportsShownAlertsRemovalsAndRuns) {
  // TestFrame's static log is emptied so that entries from earlier tests do not carry over.
  TestFrame::log = {};
  FrameRegistry frames = LibraryFrames();
  // While frame is alive, the registry copy shows TfrGenericInformative on the alerts list with
  // TestFrame::Single.
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  // The first alert is on screen when the run is finalized, so it stays pending
  // and appears again in the second run, which the later notification starts.
  const Scenario scenario = ParseScenario(R"({"end": 3000, "alerts": [
      {"values": {"FormType": 13}},
      {"at": 1000, "list": "notifications", "values": {"FormType": 99}}],
      "input": [{"at": 500, "finalize": true}]})");
  // Two runs in this scenario: the finalize at 500 ends the first, and the notification at 1000
  // starts the second, which lasts to the end at 3000.
  auto target = MakeSimTarget(frames);
  const nlohmann::json report = RunScenario(scenario, *target);
  EXPECT_EQ("simulation", report["platform"]);
  EXPECT_EQ(0, report["result"]);
  EXPECT_EQ(2, report["runs"]);
  // Each run end records when it happened, what caused it (finalize or end) and an idle time, 0 in
  // both runs here.
  EXPECT_EQ((nlohmann::json{{{"at", 500}, {"by", "finalize"}, {"idleMs", 0}}, {{"at", 3000}, {"by", "end"}, {"idleMs", 0}}}),
            report["runEnds"]);
  ASSERT_EQ(2u, report["shown"].size()) << report.dump();
  // Both shows, one per run, use the same frame and the same placement.
  for (const auto& shown : report["shown"]) {
    EXPECT_EQ("TestFrame", shown["frame"]);
    EXPECT_EQ(302, shown["bounds"]["width"]);
    EXPECT_EQ(1613, shown["bounds"]["left"]);
  }
  EXPECT_EQ(0, report["shown"][0]["at"]);
  // The second run begins at 1000, and its show is recorded 10 ms later, at 1010.
  EXPECT_EQ(1010, report["shown"][1]["at"]) << "seen at the first look after the second run began";
  // The single alert on screen is never replaced: the notification waits behind it.
  EXPECT_EQ(1, report["pending"]["alerts"]);
  EXPECT_EQ(1, report["pending"]["notifications"]);
  // No alert was answered or expired, so nothing was removed; both stay pending at the end.
  EXPECT_TRUE(report["removed"].empty());
}

// A frame as real ones are made: its layout loaded in its constructor, a header
// that drags the toast, a button that answers the alert and finishes it. The other
// buttons, which a screen reader reads as "Help" (two of them), "Hidden" (not
// shown) and "Outside" (beyond the frame's edge), answer it otherwise if clicked.
class ButtonFrame final : public AlertFrame {
 public:
  // The base gets the host and a 300 by 100 size. The layout is loaded in the constructor, its
  // handler names bound to the lambdas below, and only then is the window created. AllowButton
  // spans x 200 to 280 and y 4 to 24 within the 30-high header, HiddenButton does not show, two
  // buttons read "Help", and OutsideButton starts at 400, past the frame's 300-wide edge.
  explicit ButtonFrame(const FrameInput& input)
      : AlertFrame(input.host, 300, 100), notification_(input.notification) {
    static constexpr char kLayout[] = R"({ "class": "TfrButtonTest", "inherits": "TFrame",
        "children": [ { "class": "TPanel", "name": "Header", "Align": "alTop", "Height": 30,
                        "OnMouseDown": "HeaderMouseDown",
                        "children": [ { "class": "TPanel", "name": "AllowButton", "Left": 200,
                                        "Top": 4, "Width": 80, "Height": 20, "Color": "clRed",
                                        "Hint": "Allow", "OnClick": "AllowButtonClick" },
                                      { "class": "TPanel", "name": "HiddenButton", "Left": 10,
                                        "Width": 80, "Height": 20, "Visible": false,
                                        "Hint": "Hidden", "OnClick": "WrongClick" },
                                      { "class": "TPanel", "name": "HelpButton", "Left": 100,
                                        "Top": 4, "Width": 30, "Height": 20, "Hint": "Help",
                                        "OnClick": "WrongClick" },
                                      { "class": "TPanel", "name": "MoreHelpButton", "Left": 140,
                                        "Top": 4, "Width": 30, "Height": 20, "Hint": "Help",
                                        "OnClick": "WrongClick" },
                                      { "class": "TPanel", "name": "OutsideButton", "Left": 400,
                                        "Top": 4, "Width": 30, "Height": 20, "Hint": "Outside",
                                        "OnClick": "WrongClick" } ] } ] })";
    // sizeof kLayout - 1 leaves the terminating NUL out of the length. Each handler name here must
    // match an OnClick or OnMouseDown string in the layout.
    ui::LoadLayout({"button_frame", kLayout, sizeof kLayout - 1}, *this,
                   ui::HandlersFrom({{"AllowButtonClick",
                                      [this](const ui::Event&) {
                                        // The response is set before RequestClose, so the removal
                                        // reported afterwards carries ResponseAllow.
                                        notification_->SetResponse(ResponseAllow);
                                        RequestClose();
                                      }},
                                     {"WrongClick",
                                      [this](const ui::Event&) { notification_->SetResponse(ResponseDeny); }},
                                     {"HeaderMouseDown", [this](const ui::Event&) { Drag(); }}}));
    CreateFrameWindow();
  }
  // The look comes wholly from the layout, so neither alert hook has work to do.
  void InitAlert() override {}
  void RefreshAlerts() override {}
  std::wstring ClassName() const override { return L"TfrButtonTest"; }

  // Matches the factory form the registry takes, so a ScopedFrame can install it.
  static std::unique_ptr<AlertFrame> Make(const FrameInput& input) {
    return std::make_unique<ButtonFrame>(input);
  }

 private:
  IUINotification* notification_;
};

// Runs one alert: a drag at 100, then clicks and hovers aimed at missing, hidden, ambiguous and
// out-of-frame controls, and at last "ALLOW", matched with case ignored, which answers and closes.
TEST(DemoRun, ClicksANamedControlAndDragsTheToast) {
  FrameRegistry frames = LibraryFrames();
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, ButtonFrame::Make);
  // Controls are named as a screen reader reads them, case ignored; a click or hover
  // on a name that no control, or several, bear, or on a control that does not show,
  // is reported, not fatal, and reaches nothing.
  const Scenario scenario = ParseScenario(R"({"end": 5000, "alerts": [
      {"values": {"FormType": 13}}],
      "input": [{"at": 100, "drag": {"x": 700, "y": 400}},
                {"at": 200, "hover": "NoSuchButton"},
                {"at": 250, "click": "Hidden"},
                {"at": 260, "click": "help"},
                {"at": 270, "click": "Outside"},
                {"at": 300, "hover": "allow"},
                {"at": 400, "click": "ALLOW"}]})");
  auto target = MakeSimTarget(frames);
  const nlohmann::json report = RunScenario(scenario, *target);
  ASSERT_EQ(2u, report["shown"].size()) << report.dump();
  EXPECT_EQ("TfrButtonTest", report["shown"][0]["frame"]);
  // Moving the toast records a second show with its new place.
  EXPECT_EQ(700, report["shown"][1]["bounds"]["left"]) << "dragged";
  EXPECT_EQ(400, report["shown"][1]["bounds"]["top"]);
  // Each miss is reported with its time and the name as written; "help" also reports that two
  // controls matched. The hover on "allow" at 300 found its control and is not listed.
  EXPECT_EQ((nlohmann::json{{{"at", 200}, {"control", "NoSuchButton"}},
                             {{"at", 250}, {"control", "Hidden"}},
                             {{"at", 260}, {"control", "help"}, {"matches", 2}},
                             {{"at", 270}, {"control", "Outside"}}}),
            report["missedInput"]);
  ASSERT_EQ(1u, report["removed"].size()) << report.dump();
  // The only response is Allow, so none of the missed clicks reached a WrongClick button.
  EXPECT_EQ(nlohmann::json::array({ResponseAllow}),
            report["removed"][0]["notifications"][0]["responses"]);
  EXPECT_EQ(0, report["pending"]["alerts"]);
  // The answer at 400 closed the alert, and the run stopped well before its end of 5000.
  EXPECT_LT(report["durationMs"].get<int>(), 5000) << "the run ended when the alert was done";
}

// Each show gets a picture named by a two-digit sequence number and the frame's class name,
// matching the report's "picture" field.
TEST(DemoRun, PicturesEveryNewLookOfTheToast) {
  FrameRegistry frames = LibraryFrames();
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, ButtonFrame::Make);
  const Scenario scenario = ParseScenario(R"({"end": 5000, "alerts": [
      {"values": {"FormType": 13}}],
      "input": [{"at": 100, "drag": {"x": 700, "y": 400}},
                {"at": 400, "click": "Allow"}]})");
  auto target = MakeSimTarget(frames);
  std::vector<Picture> pictures;
  const nlohmann::json report = RunScenario(scenario, *target, pictures);
  ASSERT_EQ(2u, report["shown"].size()) << report.dump();
  ASSERT_EQ(2u, pictures.size());
  EXPECT_EQ("01-TfrButtonTest.png", report["shown"][0]["picture"]);
  EXPECT_EQ("02-TfrButtonTest.png", report["shown"][1]["picture"]);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(report["shown"][i]["picture"], pictures[i].name);
    // A separate SimPlatform is used here only to decode the PNG.
    sim::SimPlatform decoder;
    const auto bitmap = decoder.DecodePng(pictures[i].png.data(), pictures[i].png.size());
    ASSERT_TRUE(bitmap) << pictures[i].name;
    EXPECT_EQ(report["shown"][i]["bounds"]["width"], bitmap->width);
    EXPECT_EQ(report["shown"][i]["bounds"]["height"], bitmap->height);
    // The host's edge is a pixel or two: the middle of the button is red either way.
    EXPECT_EQ(0xFFFF0000, bitmap->pixels[14 * bitmap->width + 240]) << pictures[i].name;
  }
}

// Trace: alert 0 expires at 7 s while the drag holds the button from 100 to 18100; the click at
// 10000 finds the mouse busy, so alert 0 is removed unanswered and run 1 ends at 100 + 18000 =
// 18100. Alert 1 arrives from a thread at 30000; the finalize set inside RemoveAlert fires when
// the click at 31000 answers it, ending run 2 there. Alert 2 at 40000 is never answered and stays
// pending until 60000.
TEST(DemoRun, EachRunSaysHowItEnded) {
  // A drag held across the expiry of the only alert: the run ends by itself once
  // the button is released. Then the product finalizes from inside its removal of
  // the next alert, answered by a click; the third run lasts until the end.
  FrameRegistry frames = LibraryFrames();
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, ButtonFrame::Make);
  const Scenario scenario = ParseScenario(R"({"end": 60000, "alerts": [
      {"values": {"FormType": 13, "AlertExpirationDate": {"secondsFromStart": 7}}},
      {"at": 30000, "fromThread": true, "values": {"FormType": 13}},
      {"at": 40000, "values": {"FormType": 13}}],
      "input": [{"at": 100, "drag": {"x": 700, "y": 400}, "holdMs": 18000},
                {"at": 10000, "click": "Allow"},
                {"at": 31000, "click": "Allow"}],
      "product": [{"at": 30500, "inside": "RemoveAlert", "does": "finalize"}]})");
  auto target = MakeSimTarget(frames);
  const nlohmann::json report = RunScenario(scenario, *target);
  ASSERT_EQ(3u, report["runEnds"].size()) << report.dump();
  EXPECT_EQ((nlohmann::json{{"at", 18100}, {"by", "itself"}, {"idleMs", 0}}), report["runEnds"][0])
      << "the click during the drag found the mouse busy";
  EXPECT_EQ((nlohmann::json{{"at", 31000}, {"by", "finalize"}, {"idleMs", 0}}), report["runEnds"][1]);
  EXPECT_EQ((nlohmann::json{{"at", 60000}, {"by", "end"}, {"idleMs", 0}}), report["runEnds"][2]);
  ASSERT_EQ(2u, report["removed"].size()) << report.dump();
  // The expired alert was removed with ResponseNone; the clicked one with ResponseAllow.
  EXPECT_EQ(nlohmann::json::array({ResponseNone}), report["removed"][0]["notifications"][0]["responses"]);
  EXPECT_EQ(nlohmann::json::array({ResponseAllow}), report["removed"][1]["notifications"][0]["responses"]);
  EXPECT_EQ(1, report["pending"]["alerts"]);
}


// With high contrast the same points take system colours: the button centre (240, 14) and the body
// (100, 60) come out opaque black, and the edge at column 0 opaque white.
TEST(DemoRun, AHighContrastRunPicturesTheToastInTheSystemColours) {
  FrameRegistry frames = LibraryFrames();
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, ButtonFrame::Make);
  const Scenario scenario = ParseScenario(R"({"end": 5000, "highContrast": true,
      "alerts": [{"values": {"FormType": 13}}], "input": [{"at": 400, "click": "Allow"}]})");
  auto target = MakeSimTarget(frames);
  std::vector<Picture> pictures;
  const nlohmann::json report = RunScenario(scenario, *target, pictures);
  ASSERT_EQ(1u, pictures.size()) << report.dump();
  sim::SimPlatform decoder;
  const auto bitmap = decoder.DecodePng(pictures[0].png.data(), pictures[0].png.size());
  ASSERT_TRUE(bitmap);
  // The red button and the white frame are the black window now, the edge white.
  EXPECT_EQ(0xFF000000, bitmap->pixels[14 * bitmap->width + 240]);
  EXPECT_EQ(0xFF000000, bitmap->pixels[60 * bitmap->width + 100]);
  EXPECT_EQ(0xFFFFFFFF, bitmap->pixels[60 * bitmap->width]);
}

// Renders one alert twice, at the default size and with "screenDpi": 192, and compares the
// pictures.
TEST(DemoRun, AScaledRunPicturesTheToastEnlarged) {
  const auto picture = [](const char* scale) {
    // The scale text ends in ", " so it can sit before "alerts" and keep the JSON valid; an empty
    // text gives the default size.
    const Scenario scenario = ParseScenario(std::string(R"({"end": 5000, )") + scale +
                                            R"("alerts": [{"values": {"FormType": 13, "TitleText": "IDS_T"}}]})");
    auto target = MakeTarget("");
    std::vector<Picture> pictures;
    RunScenario(scenario, *target, pictures);
    EXPECT_EQ(1u, pictures.size());
    // With no picture it returns an empty optional, which the ASSERT below stops on.
    return pictures.empty() ? std::optional<platform::Bitmap>()
                            : sim::SimPlatform().DecodePng(pictures[0].png.data(), pictures[0].png.size());
  };
  const auto design = picture("");
  const auto doubled = picture(R"("screenDpi": 192, )");
  ASSERT_TRUE(design && doubled);
  // 192 dots per inch is twice the 96 minimum that ParseScenario accepts, and the width doubles
  // exactly; the height may be off by up to 6 because lines of text round separately.
  EXPECT_EQ(2 * design->width, doubled->width);
  EXPECT_NEAR(2 * design->height, doubled->height, 6) << "lines of text a pixel apart";
  // Pixels are stored row by row, so (x, y) is at y * width + x.
  const auto at = [](const platform::Bitmap& bitmap, int x, int y) { return bitmap.pixels[y * bitmap.width + x]; };
  // The edge is two pixels wide now; inside it, the header's colour where it was.
  EXPECT_EQ(at(*design, 0, 30), at(*doubled, 0, 60));
  EXPECT_EQ(at(*design, 0, 30), at(*doubled, 1, 60));
  EXPECT_NE(at(*design, 0, 30), at(*doubled, 2, 60));
  // An inside point (5, 5) keeps its colour at (10, 10).
  EXPECT_EQ(at(*design, 5, 5), at(*doubled, 10, 10));
}

// The library keeps what it read of a brand for the life of the process, as the DLL
// does until it is unloaded; each branded run here starts without it.
// With the demo brand, game mode is available, blocks informative alerts and lets
// ask alerts through; a single alert not meant for full-screen programs is then
// answered with its DefaultResponse instead of shown.
TEST_F(BrandedRunTest, AFullScreenProgramSuppressesAlertsWhileGameModeIsOn) {
  // Alerts shown expire a few seconds later (answered 0), so the next can show.
  const Scenario scenario = ParseScenario(R"({"end": 60000,
      "fullScreen": [{"at": 1000, "until": 10000}, {"at": 20000, "until": 30000, "gameMode": false}],
      "alerts": [
        {"at": 2000, "values": {"FormType": 13, "FullScreenVisible": false, "DefaultResponse": 5}},
        {"at": 2000, "list": "notifications", "values": {"FormType": 10}},
        {"at": 3000, "values": {"FormType": 13, "DefaultResponse": 5,
                                "AlertExpirationDate": {"secondsFromStart": 12}}},
        {"at": 21000, "values": {"FormType": 13, "FullScreenVisible": false, "DefaultResponse": 5,
                                 "AlertExpirationDate": {"secondsFromStart": 28}}},
        {"at": 40000, "values": {"FormType": 13, "FullScreenVisible": false, "DefaultResponse": 5,
                                 "AlertExpirationDate": {"secondsFromStart": 48}}}]})");
  auto target = MakeTarget("");
  const nlohmann::json report = RunScenario(scenario, *target);
  // Maps each alert index to its responses, gathered from every removal, so alerts can be checked
  // in any order.
  std::map<long, nlohmann::json> responses;  // by alert
  for (const auto& removal : report["removed"])
    for (const auto& n : removal["notifications"]) responses[n["alert"].get<long>()] = n["responses"];
  ASSERT_EQ(5u, responses.size()) << report.dump();
  // Trace: alert 0 arrives during the 1000 to 10000 period with game mode on and FullScreenVisible
  // false, so it is answered with its DefaultResponse 5 and not shown. Alert 1, an informative
  // notification, is removed with no response. Alert 2 has no FullScreenVisible and shows at 3 s.
  // Alert 3 falls in a period with gameMode false and shows at 21 s. Alert 4 comes after both
  // periods and shows at 40 s. Each shown alert expires, answering 0.
  const nlohmann::json none = nlohmann::json::array(), byDefault = {5}, expired = {0};
  EXPECT_EQ(byDefault, responses[0]) << "answered for the user, not shown";
  EXPECT_EQ(none, responses[1]) << "an informative alert is removed unshown";
  EXPECT_EQ(expired, responses[2]) << "FullScreenVisible absent: shown";
  EXPECT_EQ(expired, responses[3]) << "game mode off: shown";
  EXPECT_EQ(expired, responses[4]) << "after the period: shown";
  std::multiset<long> shownAt;  // whole seconds
  // Show times are cut to whole seconds so the check does not depend on the exact look times.
  for (const auto& shown : report["shown"]) shownAt.insert(shown["at"].get<long>() / 1000);
  EXPECT_EQ((std::multiset<long>{3, 21, 40}), shownAt) << report["shown"].dump();
  EXPECT_EQ(0, report["pending"]["alerts"]);
  EXPECT_EQ(0, report["pending"]["notifications"]);
}

TEST_F(BrandedRunTest, TheDemoBrandIsInstalledUnlessTheScenarioSaysNone) {
  const struct {
    const char* scenario;
    // Each case lists the SetTexts calls expected from its run; an empty list means the brand was
    // not installed.
    std::vector<std::string> toastTexts;  // "toaster.SetTexts" calls
  } cases[] = {
      {R"({"alerts": [{"values": {"FormType": 13}}], "input": [{"at": 500, "finalize": true}]})",
       {"toaster.SetTexts(Harbor Guard Internet Security|You have new notifications|"
        "Click here to review them)"}},
      // The setup records the product's language, which chooses the brand's strings.
      {R"({"language": "spa", "alerts": [{"values": {"FormType": 13}}],
           "input": [{"at": 500, "finalize": true}]})",
       {"toaster.SetTexts(Harbor Guard Seguridad en Internet|Tienes nuevas notificaciones|"
        "Pulsa aqu\u00ED para revisarlas)"}},
      {R"({"brand": "none", "alerts": [{"values": {"FormType": 13}}],
           "input": [{"at": 500, "finalize": true}]})",
       {}},
      // The pseudo-language is the translator's; the brand has no strings in it and
      // gives its English ones.
      {R"({"language": "pseudo", "alerts": [{"values": {"FormType": 13}}],
           "input": [{"at": 500, "finalize": true}]})",
       {"toaster.SetTexts(Harbor Guard Internet Security|" +
        Utf8FromWide(testbed::Pseudolocalize(L"You have new notifications")) + "|" +
        Utf8FromWide(testbed::Pseudolocalize(L"Click here to review them")) + ")"}},
  };
  // Collects the top-left pixel of each case's picture to compare the edge colour across brands
  // and languages.
  std::vector<std::uint32_t> edges;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    FrameRegistry frames = LibraryFrames();
    ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
    auto target = MakeSimTarget(frames);
    std::vector<Picture> pictures;
    const nlohmann::json report = RunScenario(ParseScenario(c.scenario), *target, pictures);
    std::vector<std::string> texts;
    int shows = 0;
    // Each modernToasts entry is read as a string, since it is a text form of one call.
    for (const std::string call : report["modernToasts"]) {
      // rfind(prefix, 0) == 0 tests whether the call starts with the prefix.
      if (call.rfind("toaster.SetTexts", 0) == 0) texts.push_back(call);
      // Adds 1 for each Show call carrying these exact arguments, so each SetTexts can be matched
      // with one Show.
      shows += call.rfind("toaster.Show(2F6DEE05-20A1-41C1-A7E1-56986F205EA2, 1, 0)", 0) == 0;
    }
    EXPECT_EQ(c.toastTexts, texts) << report["modernToasts"].dump();
    EXPECT_EQ(static_cast<int>(c.toastTexts.size()), shows);
    ASSERT_EQ(1u, pictures.size()) << report.dump();
    const auto bitmap = sim::SimPlatform().DecodePng(pictures[0].png.data(), pictures[0].png.size());
    ASSERT_TRUE(bitmap);
    edges.push_back(bitmap->pixels[0]);
    // Clears what the library kept of the brand, so the next case starts without it.
    ForgetBrand();
  }
  // The toast's edge takes the brand's title colour, whatever the language; without
  // the brand it keeps the layout's own.
  ASSERT_EQ(4u, edges.size());
  // English and Spanish share the brand's edge colour, the run with no brand differs, and the
  // pseudo-language run matches the English one.
  EXPECT_EQ(edges[0], edges[1]);
  EXPECT_NE(edges[0], edges[2]);
  EXPECT_EQ(edges[0], edges[3]);
}

// A frame that reports to the product's tracking service, as campaign frames do.
class TrackingFrame final : public AlertFrame {
 public:
  // The tracker is built from the input's context and initialized before the window exists;
  // InitAlert then sends one CloseAutomatic event for campaign 7.
  explicit TrackingFrame(const FrameInput& input)
      : AlertFrame(input.host, 300, 100), tracker_(input.context) {
    tracker_.Initialize();
    CreateFrameWindow();
  }
  void InitAlert() override { tracker_.SendEvent(tracking_event::CloseAutomatic, 7, L"summer.html"); }
  void RefreshAlerts() override {}
  std::wstring ClassName() const override { return L"TrackingFrame"; }

  static std::unique_ptr<AlertFrame> Make(const FrameInput& input) {
    return std::make_unique<TrackingFrame>(input);
  }

 private:
  // Holds the tracker for the frame's life; the report shows the service uninitialized after the
  // run.
  UsageTracker tracker_;
};

TEST(DemoRun, ReportsWhatTheProductsTrackingServiceReceived) {
  FrameRegistry frames = LibraryFrames();
  ScopedFrame frame(frames, ListAlerts, alerts_form::TfrGenericInformative, TrackingFrame::Make);
  const Scenario scenario = ParseScenario(R"({"brand": "none", "alerts": [
      {"values": {"FormType": 13}}], "input": [{"at": 500, "finalize": true}]})");
  auto target = MakeSimTarget(frames);
  const nlohmann::json report = RunScenario(scenario, *target);
  // Expected in order: initialize with the number 1; one SendEventTrack with the text "closeau"
  // and a dispatch argument whose parameters are campaignid 7 and resource "summer.html"; then
  // uninitialize with no arguments.
  const nlohmann::json expected = {
      {{"call", "InitializeTrackingSystem"}, {"arguments", {{{"type", VT_I4}, {"number", 1}}}}},
      {{"call", "SendEventTrack"},
       {"arguments", {{{"type", VT_BSTR}, {"text", "closeau"}}, {{"type", VT_DISPATCH}}}},
       {"parameters",
        {{"campaignid", {{"type", VT_I4}, {"number", 7}}},
         {"resource", {{"type", VT_BSTR}, {"text", "summer.html"}}}}}},
      {{"call", "UninitializeTrackingSystem"}, {"arguments", nlohmann::json::array()}},
  };
  EXPECT_EQ(expected, report["tracking"]) << report["tracking"].dump(1);
  // The scenario says "brand": "none", so no modern toast calls are made.
  EXPECT_TRUE(report["modernToasts"].empty());
}

// The main job's tour on the simulation: every informative frame appears in the
// demo brand, and each button clicked gets the frame's answer.
TEST_F(BrandedRunTest, TheTourShowsEveryInformativeFrameAndEachButtonAnswers) {
  std::ifstream in(KXUA_EXAMPLES_DIR "/tour.json");
  // Reads the whole example file into text through stream-buffer iterators.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto target = MakeTarget("");
  std::vector<Picture> pictures;
  const nlohmann::json report = RunScenario(ParseScenario(text), *target, pictures);

  // Equality with this set means every listed frame was shown and no other frame was.
  std::set<std::string> frames;
  for (const auto& shown : report["shown"]) frames.insert(shown["frame"].get<std::string>());
  EXPECT_EQ((std::set<std::string>{"TfrGenericInformative", "TfrGenericError", "TfrAdministration",
                                   "TfrSynchronization", "TfrSynchronizationRestart",
                                   "TfrProgrammedForm", "TfrNeedReboot", "TfrFollowSteps",
                                   "TfNeedReboot2", "TfrDangerousOperation", "TfrRestoredItems",
                                   "TfrFirewallAsk", "TfrmAskToUser", "TfrmAskFolderAccess",
                                   "TTUntrustedFile", "TTfAppControlAsk", "TfrmAppControlDenied",
                                   "TfrmMalwareToast", "TfrmPageBlocked", "TfrIDS", "TfrnBlackList",
                                   "TfrmExploit", "TfrmProactiveAlert"}),
            frames);
  // Every show produced a picture.
  EXPECT_EQ(report["shown"].size(), pictures.size());
  // Every control the tour names was found and reached.
  EXPECT_TRUE(report["missedInput"].empty()) << report["missedInput"].dump();

  // The pending-restart alerts answer 6 by their button and 0 by the close
  // button; each question answers what its clicked button means, and the one
  // left unanswered 0 when it expires; the rest answer nothing, whatever they ask
  // of the product.
  const std::map<int, nlohmann::json> answered = {
      {4, nlohmann::json::array({6})}, {5, nlohmann::json::array({0})},
      {14, nlohmann::json::array({ResponseAllow})},       // firewall: allow
      {15, nlohmann::json::array({ResponseNeutralize})},  // malware: neutralize
      {16, nlohmann::json::array({ResponseExclude})},     // malware: exclude
      {17, nlohmann::json::array({ResponseDeny})},        // folder access: block
      {18, nlohmann::json::array({ResponseAllow})},       // untrusted file: yes
      {19, nlohmann::json::array({ResponseDeny})},        // unknown program: block
      {22, nlohmann::json::array({ResponseNone})},        // unanswered firewall: expired
  };
  std::map<int, nlohmann::json> responses;
  for (const auto& removal : report["removed"])
    for (const auto& alert : removal["notifications"]) responses[alert["alert"]] = alert["responses"];
  // The tour has 31 alerts, numbered 0 through 30; any alert not in answered must have been
  // removed with no response.
  ASSERT_EQ(31u, responses.size()) << report["removed"].dump();
  for (int alert = 0; alert < 31; ++alert) {
    const auto expected = answered.find(alert);
    EXPECT_EQ(expected == answered.end() ? nlohmann::json::array() : expected->second, responses[alert])
        << "alert " << alert;
  }

  // The expected actions, in order, as the product received them: action name and argument type.
  // The extended action comes with an empty name and a dispatch object.
  const nlohmann::json extendedAction = {{"action", ""},
                                         {"argument", {{"type", VT_DISPATCH}, {"object", "Zym.ExtendedAction"}}}};
  const nlohmann::json restart = {{"action", "RestartSystem"},
                                  {"argument", {{"type", VT_BSTR}, {"text", ""}}}};
  const nlohmann::json restartZero = {{"action", "RestartSystem"},
                                      {"argument", {{"type", VT_INT}, {"number", 0}}}};
  const nlohmann::json openRestored = {
      {"action", "OpenShellFolder"},
      {"argument", {{"type", VT_BSTR}, {"text", "C:\\Users\\Public\\Documents\\report.docx"}}}};
  // The burst of detections paged right, right and left: the folder link acts on
  // the second.
  const nlohmann::json openDetected = {
      {"action", "OpenShellFolder"},
      {"argument", {{"type", VT_BSTR}, {"text", "C:\\Users\\Public\\Downloads\\invoice_2026.pdf.exe"}}}};
  // Informative notice, administrator's restart, cleanup; then the restart
  // alert, the steps, the newer restart alert, the rule link, the restored item,
  // the detection's folder.
  EXPECT_EQ(nlohmann::json({extendedAction, restart, extendedAction, restartZero, extendedAction,
                            restartZero, extendedAction, openRestored, openDetected}),
            report["actions"]);
  int systemToasts = 0;
  // Counts the toaster.Show calls by their prefix; 19 of them, one for each single alert.
  for (const std::string call : report["modernToasts"]) systemToasts += call.rfind("toaster.Show", 0) == 0;
  EXPECT_EQ(19, systemToasts) << "one for each single alert";
  // The campaign, closed by its button, told the product so.
  const nlohmann::json closedByHand = {
      {"call", "SendEventTrack"},
      {"arguments", {{{"type", VT_BSTR}, {"text", "closeman"}}, {{"type", VT_DISPATCH}}}},
      {"parameters",
       {{"campaignid", {{"type", VT_I4}, {"number", 2027}}},
        {"resource", {{"type", VT_BSTR}, {"text", "premium-offer"}}}}}};
  // Only SendEventTrack calls are kept, so the initialize and uninitialize calls do not count.
  std::vector<nlohmann::json> sent;
  for (const auto& call : report["tracking"])
    if (call["call"] == "SendEventTrack") sent.push_back(call);
  // Exactly one event was sent: "closeman" for campaign 2027 with its resource name.
  EXPECT_EQ(std::vector<nlohmann::json>{closedByHand}, sent) << report["tracking"].dump(1);
  // A result of 0 means the whole tour ran without error.
  EXPECT_EQ(0, report["result"]);
}

}  // namespace
}  // namespace kxua::demo
