/*
 * Builds a catalogue run's record as JSON, one entry per alert, keyed by the alert's name. Entry
 * finds that entry or appends a new one, and AddShowing, AddPress and FrameOf all reach the alert
 * through it, so they may be called in any order. The entry's frame comes from the first showing
 * that reports one. Json wraps every entry with the platform and dpi, and FitJson is shared by
 * each showing's "fit".
 */
#include "tools/kxua-catalogue/record.h"

#include "kxua/alerts.h"
#include "model/utf8.h"
#include "tools/kxua-demo/driver.h"

namespace kxua::catalogue {

namespace {

using nlohmann::json;

json Outcome(const Showing& showing) {
  return {{"responses", showing.responses}, {"actions", showing.actions}, {"tracking", showing.tracking}};
}

const char* RoleName(platform::AccessibleRole role) {
  switch (role) {
    case platform::AccessibleRole::PushButton: return "button";
    case platform::AccessibleRole::Link: return "link";
    default: return "other";
  }
}

}  // namespace

json FitJson(const FitResult& fit) {
  json faults = json::array(), shortened = json::array();
  for (const FitFinding& f : fit.faults) {
    json entry = {{"finding", FindingName(f.kind)}, {"control", Utf8FromWide(f.control)}, {"text", Utf8FromWide(f.text)}};
    // "other" is written only when the finding names a second text, so readers must treat it as
    // optional.
    if (!f.other.empty()) entry["other"] = Utf8FromWide(f.other);
    faults.push_back(std::move(entry));
  }
  for (const ShortenedText& s : fit.shortened)
    shortened.push_back({{"control", Utf8FromWide(s.control)}, {"text", Utf8FromWide(s.text)},
                         {"room", {s.room.width, s.room.height}}});
  return {{"faults", faults}, {"shortened", shortened}};
}

// Linear search by name; on a miss it appends an entry with an empty frame and empty arrays, and
// returns a reference into alerts_.
json& Record::Entry(const CatalogueAlert& alert) {
  const std::string name = alert.Name();
  for (json& entry : alerts_)
    if (entry["name"] == name) return entry;
  json entry = {{"name", name}, {"list", demo::ListName(alert.list)}, {"frame", ""},
                {"showings", json::array()}, {"presses", json::array()}};
  // Campaigns carry no form type, so theirs is JSON null rather than a number.
  entry["formType"] = alert.list == ListCampaigns ? json() : json(alert.formType);
  alerts_.push_back(std::move(entry));
  return alerts_.back();
}

void Record::AddShowing(const CatalogueAlert& alert, const std::wstring& language, Sample sample,
                        const Showing& showing, const std::string& picture, const std::optional<FitResult>& fit) {
  json& entry = Entry(alert);
  // Filled only while still empty: the first showing with a non-empty frame fixes it, and later
  // showings only keep their own copy.
  if (entry["frame"] == "") entry["frame"] = Utf8FromWide(showing.frame);
  json reads = json::array();
  for (const Showing::Read& read : showing.reads)
    reads.push_back({{"kind", read.kind}, {"key", Utf8FromWide(read.key)}, {"buffers", read.capacities}});
  json asked = json::array();
  for (const std::wstring& id : showing.asked) asked.push_back(Utf8FromWide(id));
  json one = {{"language", Utf8FromWide(language)}, {"sample", SampleName(sample)},
              {"frame", Utf8FromWide(showing.frame)}, {"reads", reads}, {"asked", asked}};
  // Merges the outcome's responses, actions and tracking keys into the showing object.
  one.update(Outcome(showing));
  // Left out when no picture was taken; the page tool looks for this key when it picks an alert's
  // picture.
  if (!picture.empty()) one["picture"] = picture;
  if (fit) one["fit"] = FitJson(*fit);
  entry["showings"].push_back(std::move(one));
}

void Record::AddPress(const CatalogueAlert& alert, const platform::AccessibleNode& control, const Showing& showing) {
  json press = {{"control", Utf8FromWide(control.name)}, {"role", RoleName(control.role)}};
  press.update(Outcome(showing));
  Entry(alert)["presses"].push_back(std::move(press));
}

// Goes through Entry, so asking about an unrecorded alert appends an entry and returns "".
std::string Record::FrameOf(const CatalogueAlert& alert) { return Entry(alert)["frame"].get<std::string>(); }

json Record::Json() const { return {{"platform", platform_}, {"dpi", dpi_}, {"alerts", alerts_}}; }

}  // namespace kxua::catalogue
