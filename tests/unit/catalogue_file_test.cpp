// The catalogue's file: an alert's longest and hostile notifications are its typical
// one with the shared values put in for the names it has and its own added; paging
// alerts hold copies; a faulty file is refused with the place of the fault.
#include <gtest/gtest.h>

#include <string>

#include "kxua/alerts.h"
#include "model/utf8.h"
#include "tools/kxua-catalogue/catalogue_file.h"

namespace kxua::catalogue {
namespace {

// "Name=value" for each value, in order: texts as they are, numbers in decimal.
std::string Describe(const std::vector<demo::Value>& values) {
  // Pairs are joined by single spaces: the separator is added only once out holds something, so
  // the first pair has none. A value of any other variant alternative adds just "Name=" with
  // nothing after it.
  std::string out;
  for (const demo::Value& v : values) {
    out += (out.empty() ? "" : " ") + Utf8FromWide(v.name) + "=";
    // std::get_if gives null unless the variant holds that alternative, so at most one of these
    // two lines appends for each value.
    if (const auto* text = std::get_if<std::wstring>(&v.value)) out += Utf8FromWide(*text);
    if (const auto* number = std::get_if<std::int32_t>(&v.value)) out += std::to_string(*number);
  }
  return out;
}

// Three entries cover the three lists: an "alerts" entry with its own longest value, a
// "notifications" entry with its own hostile value, and a "campaigns" entry with no FormType.
TEST(CatalogueFile, MakesTheLongestAndHostileNotificationsFromTheTypicalOne) {
  // The shared "longest" names Path and AppName, but only names the alert already has are
  // replaced. The shared "paging" counts apply to the notifications entry below.
  const std::vector<CatalogueAlert> alerts = ParseCatalogue(R"({
    "longest": {"Path": "L", "AppName": "A"},
    "hostile": {"Path": "<b>%s</b>"},
    "paging": {"typical": 2, "longest": 99},
    "alerts": [
      {"list": "alerts", "values": {"FormType": 2, "Path": "p", "TitleText": "T"},
       "longest": {"Risk": "R"}},
      {"list": "notifications", "values": {"FormType": 26, "Path": "p"}, "hostile": {"Path": "own"}},
      {"list": "campaigns", "values": {"CampaignID": 7}}
    ]})");
  ASSERT_EQ(3u, alerts.size());
  // The name is the list followed by the FormType, written with two digits: "alerts" and 2 give
  // "alerts-02", and "notifications" and 26 give "notifications-26".
  EXPECT_EQ("alerts-02", alerts[0].Name());
  EXPECT_EQ("FormType=2 Path=p TitleText=T", Describe(alerts[0].Of(Sample::Typical).values));
  // Traced: the typical values are FormType=2 Path=p TitleText=T; the shared longest Path L
  // replaces p in place; AppName is skipped because the alert has no AppName; the alert's own
  // Risk=R is appended last.
  EXPECT_EQ("FormType=2 Path=L TitleText=T Risk=R", Describe(alerts[0].Of(Sample::Longest).values))
      << "the shared AppName is not the alert's; its own Risk is added";
  // The shared hostile Path replaces p with its markup and format text kept as written.
  EXPECT_EQ("FormType=2 Path=<b>%s</b> TitleText=T", Describe(alerts[0].Of(Sample::Hostile).values));
  EXPECT_EQ(1u, alerts[0].Of(Sample::Longest).count) << "a single alert holds one notification";

  EXPECT_EQ("notifications-26", alerts[1].Name());
  EXPECT_EQ("FormType=26 Path=own", Describe(alerts[1].Of(Sample::Hostile).values)) << "its own value wins";
  // A notifications entry takes its typical and longest counts from "paging" (2 and 99), while an
  // alerts entry has a count of 1.
  EXPECT_EQ(2u, alerts[1].Of(Sample::Typical).count);
  EXPECT_EQ(99u, alerts[1].Of(Sample::Longest).count);
  EXPECT_EQ(1u, alerts[1].Of(Sample::Hostile).count) << "not given: one";

  // A campaign has no FormType, so its name is the bare list name.
  EXPECT_EQ("campaigns", alerts[2].Name());
  EXPECT_EQ(ListCampaigns, alerts[2].list);
}

// Each case pairs a faulty file with the text its error message must start with; the place comes
// first ("alerts[1]", "paging", "catalogue").
TEST(CatalogueFile, RefusesAFaultyFileSayingWhere) {
  const struct {
    const char* file;
    const char* error;
  } cases[] = {
      {"[]", "the catalogue is not a JSON object"},
      {R"({"alerts": {}})", "alerts: must be a list"},
      {R"({"alerts": [{"values": {"TitleText": "T"}}]})", "alerts[0]: \"values\" must give the \"FormType\" number"},
      {R"({"alerts": [{"values": {"FormType": "2"}}]})", "alerts[0]: \"values\" must give the \"FormType\" number"},
      {R"({"alerts": [{"list": "other", "values": {"FormType": 2}}]})",
       "alerts[0]: \"list\" must be \"alerts\", \"notifications\" or \"campaigns\""},
      {R"({"alerts": [{"values": {"FormType": 2}}, {"list": "alerts", "values": {"FormType": 2}}]})",
       "alerts[1]: alerts-02 comes twice"},
      {R"({"paging": {"longest": 0}, "alerts": [{"list": "notifications", "values": {"FormType": 0}}]})",
       "paging: \"longest\" must be a whole number from 1 to 9999"},
      {R"({"hostile": {"Path": 1.5}, "alerts": []})", "catalogue: \"hostile\": \"Path\" must be a text"},
  };
  for (const auto& c : cases) {
    try {
      // The result is discarded: a case passes only by throwing.
      ParseCatalogue(c.file);
      ADD_FAILURE() << "accepted " << c.file;
    } catch (const demo::ScenarioError& error) {
      // find returning 0 means the expected text is a prefix of the message, not merely somewhere
      // in it.
      EXPECT_EQ(0u, std::string(error.what()).find(c.error)) << error.what();
    }
  }
}

}  // namespace
}  // namespace kxua::catalogue
